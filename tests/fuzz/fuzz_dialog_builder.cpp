// Feeds arbitrary bytes to the dialog builder as a dialog template and its control-initialisation
// data: the input's first two bytes (little-endian) say how many of the rest are the template,
// the others are the initialisation data. A dialog built from them ends in its OnInitDialog; a
// dialog that cannot be built answers -1. Either way nothing may be left behind: no window, no
// timer, and the resource context as it was. Anything that escapes DoModal is a bug.
//
// The target is its own resource module: it hands the layer a resource file with one template and
// one block of initialisation data of fixed sizes, whose bytes each input overwrites (the rest
// zero), so that the whole path runs as for a real dialog: the search along the resource path,
// the template and initialisation readers, the controls and the panel control's persisted state.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <panel/registration.h>
#include <platform/control_container.h>
#include <platform/dialog.h>
#include <platform/module.h>
#include <platform/module_state.h>
#include <platform/styles.h>
#include <platform/window_view.h>

namespace {

constexpr UINT kTemplateId = 100;
constexpr std::size_t kRegionSize = 16384;  // room for the Network test dialog's own
constexpr std::size_t kHeaderSize = 32;

// One entry header of a 32-bit resource file, with a numeric type and name.
void WriteHeader(unsigned char* at, std::uint32_t data_size, std::uint16_t type, std::uint16_t name)
{
    const auto put16 = [&at](std::size_t offset, std::uint16_t value) {
        at[offset] = static_cast<unsigned char>(value & 0xFF);
        at[offset + 1] = static_cast<unsigned char>(value >> 8);
    };
    const auto put32 = [&put16](std::size_t offset, std::uint32_t value) {
        put16(offset, static_cast<std::uint16_t>(value & 0xFFFF));
        put16(offset + 2, static_cast<std::uint16_t>(value >> 16));
    };
    put32(0, data_size);
    put32(4, kHeaderSize);
    put16(8, 0xFFFF);
    put16(10, type);
    put16(12, 0xFFFF);
    put16(14, name);
    put16(22, 0x1030);  // memory flags
    put16(24, 0x0409);  // language
}

struct ResourceFile {
    ResourceFile()
    {
        WriteHeader(bytes.data(), 0, 0, 0);  // the leading empty entry
        WriteHeader(bytes.data() + kHeaderSize, kRegionSize, 5, kTemplateId);
        WriteHeader(bytes.data() + kInitHeader, kRegionSize, 240, kTemplateId);
    }
    static constexpr std::size_t kTemplate = 2 * kHeaderSize;
    static constexpr std::size_t kInitHeader = kTemplate + kRegionSize;
    static constexpr std::size_t kInit = kInitHeader + kHeaderSize;
    std::array<unsigned char, kInit + kRegionSize> bytes{};
};

ResourceFile& TheFile()
{
    static ResourceFile file;
    return file;
}

class EndingDialog : public CDialog {
public:
    EndingDialog() : CDialog(kTemplateId) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        EndDialog(IDOK);
        return TRUE;
    }
};

void Fill(unsigned char* region, const std::uint8_t* data, std::size_t size)
{
    const std::size_t used = std::min(size, kRegionSize);
    std::memcpy(region, data, used);
    std::memset(region + used, 0, kRegionSize - used);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const unsigned char* PlatformModuleResources(
    std::size_t* size)
{
    *size = TheFile().bytes.size();
    return TheFile().bytes.data();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AfxEnableControlContainer();
    platform::panel::RegisterPanelControl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::size_t split = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    Fill(TheFile().bytes.data() + ResourceFile::kTemplate, data + 2, split);
    Fill(TheFile().bytes.data() + ResourceFile::kInit, data + 2 + split, size - 2 - split);

    HINSTANCE& resources = AfxGetModuleState()->m_hCurrentResourceHandle;
    resources = platform::ExecutableModule();
    EndingDialog dialog;
    const int result = dialog.DoModal();
    if (result != IDOK && result != -1) std::abort();
    if (!platform::TopLevelWindows().empty() || dialog.m_hWnd != nullptr) std::abort();
    if (platform::NextTimerDue().has_value()) std::abort();
    if (resources != platform::ExecutableModule()) std::abort();
    return 0;
}
