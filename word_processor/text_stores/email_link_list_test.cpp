// The e-mail hyperlink list file: read with its comments and odd lines,
// written in its own form, and what it cannot keep refused.

#include <gtest/gtest.h>

#include "word_processor/text_stores/email_link_list.h"

namespace vh::scribe {
namespace {

TEST(EmailLinkList, LinesArePairedAndCommentsSkipped) {
  struct Case {
    QByteArray bytes;
    QList<EmailHyperlink> links;
  };
  const QList<Case> cases = {
      {"", {}},
      {"a\r\nA\r\n;\r\nb\r\nB\r\n;\r\n; End of file: x\r\n;\r\n", {{"a", "A"}, {"b", "B"}}},
      // Comments between entries read the same as none.
      {"a\r\n; note\r\nA\r\n;\r\n;\r\nb\nB\rc", {{"a", "A"}, {"b", "B"}, {"c", ""}}},
      {"only\r\n", {{"only", ""}}},
      {"\r\nlabel\r\n", {{"", "label"}}},
  };
  for (const Case &c : cases) EXPECT_EQ(readEmailHyperlinks(c.bytes), c.links) << c.bytes.toStdString();
}

TEST(EmailLinkList, WrittenInTheWritersFormAndReadBackTheSame) {
  const QList<EmailHyperlink> links = {{"https://e.example/?a=1&b=\"2\"", "Caf\u00e9 <1>"}, {"mailto:x@y.z", ""}};
  const QByteArray bytes = writeEmailHyperlinks(links, QStringLiteral("/tmp/l.lst"));
  EXPECT_EQ(bytes, QByteArray("https://e.example/?a=1&b=\"2\"\r\nCaf\xE9 <1>\r\n;\r\nmailto:x@y.z\r\n\r\n;\r\n"
                              "; End of file: /tmp/l.lst\r\n;\r\n"));
  EXPECT_EQ(readEmailHyperlinks(bytes), links);
}

TEST(EmailLinkList, ValuesThatWouldNotReadBackAreRefused) {
  EXPECT_TRUE(emailHyperlinkProblem({"https://e.example/", "fine"}).isEmpty());
  EXPECT_FALSE(emailHyperlinkProblem({";comment", "x"}).isEmpty());
  EXPECT_FALSE(emailHyperlinkProblem({"a", ";x"}).isEmpty());
  EXPECT_FALSE(emailHyperlinkProblem({"a\nb", "x"}).isEmpty());
}

}  // namespace
}  // namespace vh::scribe
