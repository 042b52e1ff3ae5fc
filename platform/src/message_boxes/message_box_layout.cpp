#include "message_boxes/message_box_layout.h"

#include <algorithm>
#include <string_view>

#include "display/screen_area.h"
#include "platform/driver.h"
#include "text/utf8.h"

namespace platform::detail {
namespace {

constexpr LONG kMargin = 12;
constexpr LONG kIconSize = 32;
constexpr LONG kButtonWidth = 75;
constexpr LONG kButtonHeight = 23;
constexpr LONG kButtonGap = kMargin / 2;
// The estimate, for a driver that does not measure: an average character and a line of the font.
constexpr LONG kEstimatedCharacterWidth = 7;
constexpr LONG kEstimatedLineHeight = 16;
// Room for the toolkit's own rounding when it lays the same lines out again.
constexpr LONG kSlack = 2;

SIZE Measure(std::string_view line)
{
    const std::string text(line);
    if (std::optional<SIZE> measured = CurrentDriver().TextExtent(kMessageBoxFace, kMessageBoxPoints, text)) {
        return SIZE{std::max<LONG>(measured->cx, 0), std::max<LONG>(measured->cy, 0)};
    }
    return SIZE{CharacterCount(line) * kEstimatedCharacterWidth, kEstimatedLineHeight};
}

// Adds lines to the wrapped text's size, one at a time.
class WrappedText {
public:
    explicit WrappedText(LONG max_width) : max_width_(max_width) {}

    bool Fits(std::string_view line) const { return Measure(line).cx <= max_width_; }

    void AddLine(std::string_view line)
    {
        const SIZE measured = Measure(line.empty() ? std::string_view(" ") : line);
        if (!line.empty()) size_.cx = std::max(size_.cx, measured.cx);
        size_.cy += measured.cy;
    }

    // Lays out one paragraph (a text without line breaks) greedily, word by word.
    void AddParagraph(std::string_view paragraph)
    {
        std::string line;
        for (std::size_t start = 0;;) {
            const std::size_t space = paragraph.find(' ', start);
            std::string_view word =
                paragraph.substr(start, space == std::string_view::npos ? space : space - start);
            if (!AppendWord(line, word)) {
                if (!line.empty()) AddLine(line);
                word = BreakLongWord(word);
                line.assign(word);
            }
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        AddLine(line);
    }

    SIZE size() const { return size_; }

private:
    // Appends the word to the line if the line still fits; false (and the line unchanged) if not.
    bool AppendWord(std::string& line, std::string_view word) const
    {
        if (line.empty() && word.empty()) return true;
        const std::size_t old_size = line.size();
        if (!line.empty()) line += ' ';
        line += word;
        if (Fits(line)) return true;
        line.resize(old_size);
        return false;
    }

    // Puts the leading parts of a word too wide for a line on lines of their own; answers what
    // is left, which fits.
    std::string_view BreakLongWord(std::string_view word)
    {
        while (!Fits(word)) {
            const std::size_t cut = FittingStart(word);
            AddLine(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        return word;
    }

    // The length in bytes of the longest start of the word, in whole characters and at least
    // one, that fits on a line.
    std::size_t FittingStart(std::string_view word) const
    {
        std::size_t cut = ByteOffsetOf(word, 1);
        for (int characters = 2;; ++characters) {
            const std::size_t next = ByteOffsetOf(word, characters);
            if (next >= word.size() || !Fits(word.substr(0, next))) return cut;
            cut = next;
        }
    }

    LONG max_width_;
    SIZE size_{};
};

SIZE WrappedTextSize(std::string_view text, LONG max_width)
{
    WrappedText wrapped(max_width);
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapped.AddParagraph(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return wrapped.size();
}

}  // namespace

MessageBoxLayout LayOutMessageBox(const std::string& text, bool with_icon, std::size_t button_count)
{
    const LONG text_left = with_icon ? kMargin + kIconSize + kMargin : kMargin;
    const RECT screen = ScreenArea();
    const LONG widest_box = (screen.right - screen.left) * 2 / 3;
    const LONG widest_text = widest_box - text_left - kMargin;
    const SIZE measured = WrappedTextSize(text, widest_text);
    const LONG text_width = std::min(measured.cx + kSlack, widest_text);
    const LONG body_height = std::max(measured.cy, with_icon ? kIconSize : 0);

    const auto buttons = static_cast<LONG>(button_count);
    const LONG buttons_width = buttons * kButtonWidth + std::max<LONG>(buttons - 1, 0) * kButtonGap;
    MessageBoxLayout layout;
    layout.size = SIZE{std::max(text_left + text_width + kMargin, buttons_width + 2 * kMargin),
                       kMargin + body_height + kMargin + kButtonHeight + kMargin};
    layout.text_area = RECT{text_left, kMargin, text_left + text_width, kMargin + body_height};
    const LONG buttons_left = layout.size.cx - kMargin - buttons_width;
    const LONG buttons_top = layout.size.cy - kMargin - kButtonHeight;
    layout.first_button =
        RECT{buttons_left, buttons_top, buttons_left + kButtonWidth, buttons_top + kButtonHeight};
    layout.button_step = kButtonWidth + kButtonGap;
    return layout;
}

}  // namespace platform::detail
