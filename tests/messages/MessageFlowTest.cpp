// A message's text laid out around the pictures of the buttons it points
// at, with every letter 6 pixels wide and a line 10 pixels high.

#include "messages/MessageFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using policing::FlowLayout;
using policing::FlowMessage;
using policing::FlowPicture;

int Measure(std::string_view s) { return 6 * static_cast<int>(s.size()); }

const policing::FlowPiece* Picture(const FlowLayout& f, const std::string& name)
{
    for (const auto& p : f.pieces)
        if (p.picture == name) return &p;
    return nullptr;
}

TEST(MessageFlow, APictureStandsInTheLineRightAfterTheWordsThatPointAtIt)
{
    const std::vector<FlowPicture> pictures{{"Click on", "1020", {40, 20}}, {"another button", "1021", {40, 20}}};
    const FlowLayout f = FlowMessage("Used.  Click on in the dialogue of results.  When there, click on another button to realize it.",
                                     pictures, 300, 10, Measure);
    const auto* first = Picture(f, "1020");
    const auto* second = Picture(f, "1021");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // "Used.  Click on" then the picture, then " in the ..." on the same line.
    EXPECT_EQ(f.pieces[0].text, "Used.  Click on");
    EXPECT_EQ(f.pieces[1].picture, "1020");
    EXPECT_EQ(first->rect.left, Measure("Used.  Click on") + 6);
    EXPECT_EQ(f.pieces[2].text.rfind("in the dialogue", 0), 0u);
    EXPECT_EQ(f.pieces[2].rect.left, first->rect.right + 6);
    // The line is as tall as its picture; the words sit in its middle.
    EXPECT_EQ(first->rect.top, 0);
    EXPECT_EQ(f.pieces[0].rect.top, 5);
    // Nothing wider than the text's width.
    for (const auto& p : f.pieces) EXPECT_LE(p.rect.right, 300) << p.text << p.picture;
    EXPECT_GT(second->rect.top, first->rect.top);
}

TEST(MessageFlow, LinesBreakAtSpacesAndNewlinesAndAPictureWithoutItsWordsEndsTheText)
{
    const std::vector<FlowPicture> pictures{{"no such words", "1020", {40, 20}}};
    const FlowLayout f = FlowMessage("aaaa bbbb cccc\n\nTIP: dddd", pictures, 60, 10, Measure);
    std::vector<std::string> texts;
    for (const auto& p : f.pieces) texts.push_back(p.text.empty() ? "[" + p.picture + "]" : p.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"aaaa bbbb", "cccc", "TIP: dddd", "[1020]"}));
    // A blank line between the paragraphs; the picture on a line of its own.
    EXPECT_EQ(f.pieces[2].rect.top, 30);
    EXPECT_EQ(f.pieces[3].rect.top, 40);
    EXPECT_EQ(f.height, 60);
}

} // namespace
