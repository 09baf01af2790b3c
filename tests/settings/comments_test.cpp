// Comments a person wrote in the profile survive a save, above the item or section header
// they were written above; the program's own header comment is written once.
#include <string>
#include <vector>

#include "core/state.h"
#include "profile_fixture.h"
#include "settings/settings.h"
#include "platform/files.h"

namespace {

// One hand-edited profile and the pieces of text its saved form must contain.
struct CommentCase {
  const char* name;
  std::string text;                    // the hand-edited profile
  std::vector<std::string> fragments;  // each found exactly once in the saved file
};

// 1002 characters: a semicolon and a blank, then 1000 letters.
const std::string LongComment = "; " + std::string(1000, 'c');
const std::string LongSection(60, 's');  // inih keeps the first 49 characters of a section name
// The saved file must begin with this text and hold it exactly once, so a header that was read
// back is not written a second time.
constexpr const char HeaderStart[] = "; Zentally settings.";

// The next search starts one character past the last match, so overlapping matches are each
// counted.
std::size_t Count(const std::string& text, const std::string& fragment) {
  std::size_t count = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

// Most fragments start with a newline so they match only at the start of a line. The expected text
// shows the rules: items are written in program order (Decimals before Timeout), and unknown items
// follow the program's own. Section and item names are respelled as the program writes them. Both
// comments of a doubled item move above the value that wins. A comment over an unparsable line
// moves to the next item. CR LF and the byte order mark are dropped. The blank line between the
// top notes and the first section goes.
const CommentCase Cases[] = {
    {"before a section the program writes", "; my colours\n[Colors]\nClient=0x000001\n",
     {"\n; my colours\n[Colors]\nClient=0x000001\n"}},
    {"before an item the program writes", "[Settings]\nTimeout=3\n; seven places\nDecimals=7\n",
     {"\n[Settings]\n; seven places\nDecimals=7\nTimeout=3\n"}},
    {"hash and indented comments, as written", "[Settings]\n# hash\n   ; indented\nDecimals=7\n",
     {"\n# hash\n   ; indented\nDecimals=7\n"}},
    {"before an unknown item in a program section", "[Settings]\nDecimals=7\n; theirs\nOther=1\n",
     {"\nFirstUse=0\n; theirs\nOther=1\n"}},
    {"in an unknown section", "; about extra\n[Extra]\n; keep\nkeep=me\n",
     {"\n; about extra\n[Extra]\n; keep\nkeep=me\n"}},
    {"at the end, after an unknown section", "[Extra]\nkeep=me\n; the end\n; really\n",
     {"\n[Extra]\nkeep=me\n\n; the end\n; really\n"}},
    {"at the top, before the first section", "; my notes\n\n[Mode]\nEntry=1\n", {"; my notes\n[Mode]\nEntry=1\n"}},
    {"hand spelling of the section", "; c\n[colors]\nclient=0x000002\n", {"\n; c\n[Colors]\nClient=0x000002\n"}},
    {"section that holds only a comment", "[Settings]\nDecimals=7\n; placeholder\n[Empty]\n",
     {"\n; placeholder\n[Empty]\n"}},
    {"both comments of an item given twice", "[Settings]\n; one\nDecimals=5\n; two\nDecimals=7\n",
     {"; one\n; two\nDecimals=7\n"}},
    {"over a line that does not parse", "[Settings]\n; note\ngarbage\nDecimals=7\n", {"\n; note\nDecimals=7\n"}},
    {"section name longer than inih keeps", "; long\n[" + LongSection + "]\nk=v\n",
     {"\n; long\n[" + LongSection.substr(0, 49) + "]\nk=v\n"}},
    {"line ends of another system", "[Settings]\r\n; dos\r\nDecimals=7\r\n", {"\n; dos\nDecimals=7\n"}},
    {"byte order mark", "\xEF\xBB\xBF; bom\n[Settings]\nDecimals=7\n", {"\n; bom\n[Settings]\n"}},
    {"longer than a line inih reads", "[Settings]\n" + LongComment + "\nDecimals=7\n",
     {"\n" + LongComment + "\nDecimals=7\n"}},
    {"the program's header, with a note of the user's below it",
     "; Zentally settings. Edit this file while the calculator is closed: it is rewritten\n"
     "; whole when a setting changed during a run. Colours are 0xRRGGBB, an empty register\n"
     "; is inf, and comments stand on lines of their own.\n; mine\n[Settings]\nDecimals=7\n",
     {"\n; mine\n[Settings]\n"}},
};

TEST_F(ProfileTest, CommentsStayWithWhatFollowsThemAcrossSaves) {
  for (const CommentCase& c : Cases) {
    SCOPED_TRACE(c.name);
    WriteProfile(c.text);
    LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
    // Setting FirstUse counts as a change, which makes SaveSettings write the whole profile rather
    // than skip the save.
    State.Settings.FirstUse = 0;  // a change, so that the whole profile is written
    SaveSettings(plat::WriteFileAtomically);
    const std::string saved = ReadProfile();
    // rfind from position 0 can only match at the very start, so this checks that the file begins
    // with the header.
    EXPECT_EQ(saved.rfind(HeaderStart, 0), 0u) << saved;
    EXPECT_EQ(Count(saved, HeaderStart), 1u) << saved;
    for (const std::string& fragment : c.fragments) EXPECT_EQ(Count(saved, fragment), 1u) << fragment << "\n" << saved;

    // Saved again and back: the same file, so nothing moves or grows from save to save.
    LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
    // Flipping FirstUse to 1 and then back to 0 forces two more real writes. The file after them
    // must equal the first save byte for byte.
    State.Settings.FirstUse = 1;
    SaveSettings(plat::WriteFileAtomically);
    LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
    State.Settings.FirstUse = 0;
    SaveSettings(plat::WriteFileAtomically);
    EXPECT_EQ(ReadProfile(), saved);
  }
}

TEST_F(ProfileTest, CommentsDoNotChangeWhatIsRead) {
  // Commented-out items and section headers, in either comment style, must not be read: Decimals
  // comes out as 7, while Timeout and Entry keep their defaults.
  WriteProfile("; [Settings]\n[Settings]\n; Decimals=9\n# Timeout=4\nDecimals=7\n;[Mode]\n; Entry=3\n");
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_EQ(State.Settings.Decimals, 7u);
  EXPECT_EQ(State.Settings.Timeout, Defaults().Timeout);
  EXPECT_EQ(State.Settings.EntryMode, Defaults().EntryMode);
}

}  // namespace
