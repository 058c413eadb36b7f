/*
 * Breaks a message into words and pictures, fills lines with them from left to right and returns
 * each piece with its box. Tokens settles the reading order and the blanks and breaks before each
 * token. FlowMessage takes the tokens in that order and keeps one line open until it is full or a
 * break arrives; vertical positions are set only then, because the tallest piece decides the
 * line's height.
 */
#include "messages/MessageFlow.h"

#include <algorithm>

namespace policing {

namespace {

// A word with the spaces before it, or a picture, in the order they read.
struct Token {
    std::string spaces;
    std::string word;
    const FlowPicture* picture = nullptr;
    int newlines = 0; // line breaks before it
};

std::vector<Token> Tokens(std::string_view text, std::span<const FlowPicture> pictures)
{
    // Where each picture goes: the end of the words that point at it.
    std::vector<std::pair<size_t, const FlowPicture*>> at;
    std::vector<const FlowPicture*> trailing;
    for (const FlowPicture& p : pictures) {
        const size_t found = p.after.empty() ? std::string_view::npos : text.find(p.after);
        if (found == std::string_view::npos)
            trailing.push_back(&p);
        else
            at.emplace_back(found + p.after.size(), &p);
    }
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Token> tokens;
    Token next;
    auto flush = [&] {
        if (next.word.empty()) return;
        tokens.push_back(next);
        next = Token{};
    };
    size_t placed = 0;
    // Runs one step past the last character, so that a picture whose words end the text is still
    // placed.
    for (size_t i = 0; i <= text.size(); ++i) {
        while (placed < at.size() && at[placed].first == i) {
            flush();
            tokens.push_back(Token{" ", "", at[placed].second, next.newlines});
            next = Token{};
            ++placed;
        }
        if (i == text.size()) break;
        const char c = text[i];
        if (c == '\n') {
            flush();
            next.spaces.clear();
            // Breaks are counted on the token that follows them; those at the very end of the text
            // leave no token and add no height.
            ++next.newlines;
        } else if (c == ' ') {
            flush();
            next.spaces += ' ';
        } else {
            next.word += c;
        }
    }
    flush();
    for (const FlowPicture* p : trailing) tokens.push_back(Token{"", "", p, 1});
    return tokens;
}

} // namespace

FlowLayout FlowMessage(std::string_view text, std::span<const FlowPicture> pictures, int width, int lineHeight,
                       const std::function<int(std::string_view)>& measure)
{
    FlowLayout out;
    struct Placed {
        FlowPiece piece;
        int height;
    };
    std::vector<Placed> line;
    int x = 0, top = 0;
    // Centres each piece in the line: with a lineHeight of 16 and a picture 30 high, words sit 7
    // lower and the next line starts 30 down. An empty line still takes lineHeight, so two breaks
    // in a row show a blank line.
    auto endLine = [&] {
        int height = lineHeight;
        for (const Placed& p : line) height = std::max(height, p.height);
        for (Placed& p : line) {
            const int y = top + (height - p.height) / 2;
            p.piece.rect.top = y;
            p.piece.rect.bottom = y + p.height;
            out.pieces.push_back(std::move(p.piece));
        }
        line.clear();
        top += height;
        x = 0;
    };
    bool run = false; // the last piece of the line is a run of words that goes on
    for (const Token& t : Tokens(text, pictures)) {
        for (int k = 0; k < t.newlines; ++k) {
            endLine();
            run = false;
        }
        const std::string spaces = x == 0 ? std::string() : t.spaces;
        if (t.picture) {
            const int gap = x == 0 ? 0 : measure(" ");
            if (x > 0 && x + gap + t.picture->size.cx > width) endLine();
            const int left = x == 0 ? 0 : x + gap;
            line.push_back({FlowPiece{"", t.picture->name, fw::Rect{left, 0, left + t.picture->size.cx, 0}}, t.picture->size.cy});
            x = left + t.picture->size.cx;
            run = false;
            continue;
        }
        if (run) {
            FlowPiece& last = line.back().piece;
            // The run is measured whole with the new word. At width 100, a run starting at 40 and
            // measuring 65 would end at 105, so the word opens the next line without its blanks.
            const std::string longer = last.text + spaces + t.word;
            const int w = measure(longer);
            if (last.rect.left + w <= width) {
                last.text = longer;
                last.rect.right = last.rect.left + w;
                x = last.rect.right;
                continue;
            }
            endLine();
        } else if (x > 0) {
            const int gap = measure(spaces.empty() ? " " : spaces);
            if (x + gap + measure(t.word) > width) endLine();
            else x += gap;
        }
        // A word wider than the whole line is not split: it starts a line of its own and reaches
        // past width.
        const int w = measure(t.word);
        line.push_back({FlowPiece{t.word, "", fw::Rect{x, 0, x + w, 0}}, lineHeight});
        x += w;
        run = true;
    }
    if (!line.empty()) endLine();
    out.height = top;
    return out;
}

} // namespace policing
