// A display driver built as a module of its own (the Qt driver, the terminal driver), loaded from
// beside the executable only when a run shows windows with it: a run that never does loads no
// toolkit at all.
#pragma once

#include <string>

namespace hostapp {

[[noreturn]] void ThrowWrongVersion(const char* file, const char* driver_name);

// Where a driver module that ships beside the executable is.
std::string DriverModulePath(const char* file);
// Whether that file is there (the build made the driver), without loading it.
bool DriverModulePresent(const char* file);

// The address of `entry_name` in the module `file`, loaded once for the rest of the process (and
// never unloaded, since its toolkit may have left exit handlers behind). Throws HostStartError,
// naming the driver, the file and what went wrong, when it is missing, cannot be loaded or lacks
// the entry.
void* DriverModuleSymbol(const char* file, const char* entry_name, const char* driver_name);

// The table of a module whose entry is `const Table* entry()` and whose table starts with its
// version; a table of another version is refused as a module of another build.
template <class Table>
const Table& DriverModuleTable(const char* file, const char* entry_name, const char* driver_name, int version)
{
    using Entry = const Table* (*)();
    const auto entry = reinterpret_cast<Entry>(DriverModuleSymbol(file, entry_name, driver_name));
    const Table* table = entry();
    if (table == nullptr || table->version != version) ThrowWrongVersion(file, driver_name);
    return *table;
}

}  // namespace hostapp
