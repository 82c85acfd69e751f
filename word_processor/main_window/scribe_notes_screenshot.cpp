// The pictures of the word processor's topical notes beside a text, of
// its comment file at a marker's entry and of one Word comment shown by a
// click into it.

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/annotations/current_comment_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/topical_notes.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeNotesPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmCommentFile::setRunner({});
    if (frmQuickClip *w = frmQuickClip::loaded()) {
      w->TXTextControl1->setDataChanged(false);
      w->close();
    }
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeNotesPicture, TheTopicalNotesAndTheCommentFile) {
  writeFile(QStringLiteral("harbour notes.rtf"),
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 Boats: ask the harbour master about "
            "the winter moorings.\\par Nets: the old ones go to the museum.\\par}");
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The boats came in at dawn. Nets were mended on the quay.\r\nThe lamps were lit one by one.\r\n"));
  G().settings.set(753, path(QStringLiteral("harbour notes.rtf")));
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  writeFile(QStringLiteral("aux.lst"), (path(QStringLiteral("harbour notes.rtf")) + "\r\n").toUtf8());
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  t->setSelLength(26);
  main->runCommand(QStringLiteral("mnuInsert_QuickCopy"));
  if (frmQuickClip *w = frmQuickClip::loaded()) {
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("vh_scribe-topical-notes.png"));
    w->TXTextControl1->setDataChanged(false);
    w->close();
  }

  G().settings.set(967, QStringLiteral("{"));
  G().settings.set(968, QStringLiteral("}"));
  G().settings.set(969, 0x99FFFF);
  G().settings.set(970, 0x800000);
  G().settings.set(972, path(QStringLiteral("harbour_(comments).rtf")));
  frmCommentFile::setRunner([](frmCommentFile &w) {
    w.TXTextControl1->setSelText(QStringLiteral("Which quay? The old one was rebuilt in 1911."));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-comment-file.png"));
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  t->setSelStart(int(t->text().indexOf(QStringLiteral(" Nets"))));
  t->setSelLength(0);
  QTest::keyClick(t->editor(), Qt::Key_N, Qt::ShiftModifier | Qt::AltModifier);
}

TEST_F(ScribeNotesPicture, OneWordCommentShownByAClick) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn. Nets were mended on the quay.\r\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(int(t->text().indexOf(QStringLiteral("quay"))));
  t->setSelLength(4);
  t->commentInsert(QStringLiteral("Which quay? The old one was rebuilt in 1911."), QStringLiteral("Anna Berg"),
                   QStringLiteral("AB"), QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
  auto *e = qobject_cast<QTextEdit *>(t->editor());
  QTextCursor c(e->document());
  c.setPosition(int(t->text().indexOf(QStringLiteral("quay"))) + 2);
  QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->cursorRect(c).center());
  QApplication::processEvents();
  if (frmCurrentComment *w = frmCurrentComment::current()) {
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("vh_scribe-single-comment.png"));
    w->close();
  }
}

}  // namespace
}  // namespace vh::scribe
