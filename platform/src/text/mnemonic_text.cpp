/*
 * Turns a label with & markers into its display text and the byte offset of its mnemonic, from
 * which the lower-cased key character is read.
 */
#include "platform/mnemonic.h"

#include "text/utf8.h"

namespace platform {
namespace {

char32_t Folded(char32_t character)
{
    // Folds A to Z only; other letters keep their case.
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

}  // namespace

ShownText ShowMnemonic(std::string_view text)
{
    ShownText shown;
    shown.text.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (detail::NextCodePoint(text, offset) != U'&') {
            shown.text.append(text.substr(start, offset - start));
        } else if (offset < text.size() && text[offset] == '&') {
            shown.text += '&';
            ++offset;
        } else if (offset < text.size() && !shown.mnemonic) {
            // Only the first single & counts, and later ones are dropped: "&Save && E&xit" shows
            // "Save & Exit" with mnemonic 0.
            shown.mnemonic = shown.text.size();  // the next character, appended in the next round
        }
    }
    return shown;
}

std::optional<char32_t> MnemonicOf(std::string_view text)
{
    const ShownText shown = ShowMnemonic(text);
    if (!shown.mnemonic) return std::nullopt;
    // A byte offset into shown.text, not into text, since removed markers shift the two apart.
    std::size_t offset = *shown.mnemonic;
    return Folded(detail::NextCodePoint(shown.text, offset));
}

}  // namespace platform
