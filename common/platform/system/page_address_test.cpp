#include "common/platform/system/page_address.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vh {
namespace {

QString made(const QTemporaryDir &dir, const QString &name) {
  QFile f(dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  return f.fileName();
}

// An address opens the file it names, with its blanks, a "#" in its name
// or an anchor after it; a scheme that would run something is refused.
TEST(PageAddress, AnAddressNamesExactlyOneFileOrPageOrNothing) {
  QTemporaryDir dir;
  const QString plain = made(dir, "help.htm");
  const QString hashed = made(dir, "a#b.htm");
  const QString blanks = made(dir, " two words .htm");
  const QString cyrillic = made(dir, "Страница.htm");
  QString windowsForm = QStringLiteral("C:") + plain;
  windowsForm.replace(u'/', u'\\');
  const QString pipe = dir.filePath("pipe.htm");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString typed;
    QUrl expected;
  } cases[] = {
      {plain, QUrl::fromLocalFile(plain)},
      {hashed, QUrl::fromLocalFile(hashed)},
      {blanks, QUrl::fromLocalFile(blanks)},
      {cyrillic, QUrl::fromLocalFile(cyrillic)},
      {"  " + plain + " ", QUrl::fromLocalFile(plain)},
      {windowsForm, QUrl::fromLocalFile(plain)},
      {plain + "#P_4", [&] {
         QUrl u = QUrl::fromLocalFile(plain);
         u.setFragment("P_4");
         return u;
       }()},
      {dir.filePath("gone.htm"), QUrl::fromLocalFile(dir.filePath("gone.htm"))},
      {"https://example.org/a?b=1", QUrl("https://example.org/a?b=1")},
      {"example.org", QUrl("http://example.org")},
      {"file://" + plain, QUrl("file://" + plain)},
      {"", QUrl()},
      {"   ", QUrl()},
      {"javascript:alert(1)", QUrl()},
      {"JavaScript:alert(1)", QUrl()},
      {"data:text/html,<script>x()</script>", QUrl()},
      {"mailto:someone@example.org", QUrl()},
      {"ftp://example.org", QUrl()},
      {"two words", QUrl()},
      {"Q:\\no\\such.htm", QUrl()},
      {pipe, QUrl()},
      {"file://" + pipe, QUrl()},
      {"/dev/zero", QUrl()},
      {dir.path(), QUrl()},
  };
  for (const auto &c : cases) EXPECT_EQ(pageAddressOf(c.typed), c.expected) << c.typed.toStdString();
}

}  // namespace
}  // namespace vh
