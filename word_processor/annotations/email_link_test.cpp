// The e-mail hyperlink window: the link on the clipboard escaped, the list
// never written over a file it could not read, rows moved and put in.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/email_link.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {
namespace {

class EmailLinkTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ResetGlobal(folder());
  }
  void TearDown() override {
    frmHyperlink::setRunner({});
    ProgramFolderTest::TearDown();
  }
  static QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }
};

TEST(EmailLinkHtml, AddressAndTextAreEscaped) {
  EXPECT_EQ(emailLinkHtml(QStringLiteral("https://e.example/?q=\"a\"&b=<c>"), QStringLiteral("Tom & \"Jerry\" <x>")),
            QStringLiteral("<A HREF=\"https://e.example/?q=&quot;a&quot;&amp;b=&lt;c&gt;\">Tom &amp; &quot;Jerry&quot; "
                           "&lt;x&gt;</A>"));
  // The rich text is one link with the text shown.
  std::unique_ptr<QMimeData> data(emailLinkMimeData(QStringLiteral("https://e.example/\"q\""), QStringLiteral("T {1}")));
  QTextDocument doc;
  ASSERT_TRUE(rtf::read(data->data(QStringLiteral("text/rtf")), &doc).ok);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("T {1}"));
  QTextCursor c(&doc);
  c.setPosition(1);
  // A quote in a link is written as its URL code.
  EXPECT_EQ(c.charFormat().anchorHref(), QStringLiteral("https://e.example/%22q%22"));
  EXPECT_EQ(data->text(), QStringLiteral("T {1}"));
}

TEST_F(EmailLinkTest, AListThatCouldNotBeReadIsNotWrittenOver) {
  const QByteArray binary("a\r\n\0\x01\x02 not a list", 18);
  const QString list = writeFile(QStringLiteral("bin.lst"), binary);
  G().settings.set(1130, list);
  frmHyperlink w;
  EXPECT_EQ(w.iGridHyperlink->RowCount(), 0);
  ASSERT_FALSE(vh::test::PromptRecorder::current().messages.isEmpty());
  w.txtAddress->setText(QStringLiteral("https://new.example/"));
  w.mnuPutInList_Click();
  w.reject();
  EXPECT_EQ(contents(list), binary);
}

TEST_F(EmailLinkTest, RowsMoveAndAValueThatWouldReadAsACommentIsRefused) {
  const QString list = writeFile(QStringLiteral("l.lst"), "a\r\nA\r\n;\r\nb\r\nB\r\n;\r\n");
  G().settings.set(1130, list);
  frmHyperlink w;
  ASSERT_EQ(w.iGridHyperlink->RowCount(), 2);
  w.iGridHyperlink->setCurCell(1, 1);
  w.MoveUp();  // the first row stays
  EXPECT_EQ(w.iGridHyperlink->CellText(1, 1), QStringLiteral("a"));
  w.MoveDown();
  EXPECT_EQ(w.iGridHyperlink->CellText(2, 1), QStringLiteral("a"));
  EXPECT_EQ(w.iGridHyperlink->CurRow(), 2);
  w.MoveDown();  // the last row stays
  EXPECT_EQ(w.iGridHyperlink->CellText(2, 1), QStringLiteral("a"));
  w.txtAddress->setText(QStringLiteral(";x"));
  w.mnuPutInList_Click();
  EXPECT_EQ(w.iGridHyperlink->RowCount(), 2);
  // Delete asks first.
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  w.mnuDeleteItem_Click();
  EXPECT_EQ(w.iGridHyperlink->RowCount(), 1);
  EXPECT_EQ(vh::test::PromptRecorder::current().messages.back().text,
            QStringLiteral("Remove this item from list?\r\n\r\na\r\nA"));
  w.reject();
  EXPECT_EQ(contents(list), QByteArray("b\r\nB\r\n;\r\n; End of file: ") + list.toUtf8() + "\r\n;\r\n");
  EXPECT_EQ(DialogStatus(), 0);
}

TEST_F(EmailLinkTest, ACellBeingEditedIsWrittenWhenAMenuItemClosesTheWindow) {
  const QString list = writeFile(QStringLiteral("e.lst"), "a\r\nA\r\n;\r\n");
  G().settings.set(1130, list);
  frmHyperlink w;
  w.show();
  QTableView *view = w.iGridHyperlink->view();
  const QModelIndex cell = view->model()->index(0, 1);
  view->setCurrentIndex(cell);
  view->edit(cell);
  auto *editor = view->viewport()->findChild<QLineEdit *>();
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("Typed"));
  w.menuBar->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(contents(list), QByteArray("a\r\nTyped\r\n;\r\n; End of file: ") + list.toUtf8() + "\r\n;\r\n");
}

TEST_F(EmailLinkTest, AListThatCannotBeWrittenKeepsTheWindowOpenUnlessTheUserLetsItGo) {
  const QByteArray old("a\r\nA\r\n;\r\n");
  const QString list = writeFile(QStringLiteral("f.lst"), old);
  G().settings.set(1130, list);
  frmHyperlink w;
  w.show();
  // A label typed into the grid that the list cannot hold.
  w.iGridHyperlink->setCellValue(1, 2, QStringLiteral(";not a label"));
  auto &recorder = vh::test::PromptRecorder::current();
  recorder.queueAnswer(mb::Ok);
  recorder.queueAnswer(mb::No);
  w.reject();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(recorder.messages.back().text.startsWith(QStringLiteral("The list of hyperlinks is not saved:")));
  EXPECT_EQ(contents(list), old);
  // Mended, it closes and is written.
  w.iGridHyperlink->setCellValue(1, 2, QStringLiteral("B"));
  w.reject();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(contents(list), QByteArray("a\r\nB\r\n;\r\n; End of file: ") + list.toUtf8() + "\r\n;\r\n");
  // Let go, it closes without writing.
  frmHyperlink again;
  again.show();
  again.iGridHyperlink->setCellValue(1, 2, QStringLiteral(";x"));
  recorder.queueAnswer(mb::Ok);
  recorder.queueAnswer(mb::Yes);
  again.reject();
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(contents(list), QByteArray("a\r\nB\r\n;\r\n; End of file: ") + list.toUtf8() + "\r\n;\r\n");
}


// The user's list in whatever form an editor saved it: Windows-1252, UTF-8,
// UTF-16 with its byte-order mark, LF or CR line ends.  Each is read by its
// characters and written back whole in the list form; one whose characters
// cannot be read is left as it is.
TEST_F(EmailLinkTest, AListInEveryEncodingIsReadByItsCharacters) {
  const QString umlaut = QString::fromUtf8("M\xC3\xBCller"), cyrillic = QString::fromUtf8("\xD0\x96\xD1\x83\xD1\x80");
  auto utf16 = [](const QString &text) {
    QByteArray out("\xFF\xFE", 2);
    out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return out;
  };
  const QString lines = QStringLiteral("https://a.example/\r\n") + umlaut + QStringLiteral("\r\n;\r\nhttps://b.example/\r\n") +
                        cyrillic + QStringLiteral("\r\n;\r\n");
  struct Case {
    const char *name;
    QByteArray bytes;
    bool cyrillicKept;
  };
  const Case cases[] = {
      {"ansi.lst", QByteArray("https://a.example/\r\nM\xFCller\r\n;\r\nhttps://b.example/\r\nKurz\r\n"), false},
      {"utf8-lf.lst", lines.toUtf8().replace("\r\n", "\n"), true},
      {"utf8-cr.lst", lines.toUtf8().replace("\r\n", "\r"), true},
      {"utf16.lst", utf16(lines), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString list = writeFile(QString::fromLatin1(c.name), c.bytes);
    G().settings.set(1130, list);
    frmHyperlink w;
    ASSERT_EQ(w.iGridHyperlink->RowCount(), 2);
    EXPECT_EQ(w.iGridHyperlink->CellText(1, 2), umlaut);
    EXPECT_EQ(w.iGridHyperlink->CellText(2, 2), c.cyrillicKept ? cyrillic : QStringLiteral("Kurz"));
    w.reject();
    // Written back whole: read again, the same rows.
    frmHyperlink again;
    ASSERT_EQ(again.iGridHyperlink->RowCount(), 2);
    EXPECT_EQ(again.iGridHyperlink->CellText(1, 2), umlaut);
    EXPECT_EQ(again.iGridHyperlink->CellText(2, 2), c.cyrillicKept ? cyrillic : QStringLiteral("Kurz"));
    again.reject();
  }
  // UTF-16 cut short inside a character: not read, and not written over.
  const QByteArray cut = utf16(lines).left(25);
  const QString list = writeFile(QStringLiteral("cut.lst"), cut);
  G().settings.set(1130, list);
  frmHyperlink w;
  EXPECT_EQ(w.iGridHyperlink->RowCount(), 0);
  w.txtAddress->setText(QStringLiteral("https://new.example/"));
  w.mnuPutInList_Click();
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  w.reject();
  EXPECT_EQ(contents(list), cut);
}

}  // namespace
}  // namespace vh::scribe
