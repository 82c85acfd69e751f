// The pictures of the keywords window and the keyword entry, the lines
// collected from a text (both programs' forms) and the heading list.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/text_windows_host.h"

namespace vh {
namespace {

class KeywordWindowPictures : public test::HostedTest<TextWindowsHost> {};

const char *const kSample =
    "\xC2\xA7" "1The harbour\r\n\r\nThe [[boats]] lay in the [[harbour]] all winter.\r\nQ: when did they leave?\r\n"
    "They left in [[spring]].\r\n\r\n\xC2\xA7" "2The quay\r\n\r\nThe [[quay wall]] was mended.\r\nQ: who mended it?\r\n"
    "Masons from the town.\r\n";

TEST_F(KeywordWindowPictures, KeywordsFirstLinesAndHeadings) {
  TextControl text;
  text.setText(QString::fromUtf8(kSample));
  text.setSelStart(0);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("Keywords.Begin"), QStringLiteral("[["));
  h.setSetting(QStringLiteral("Keywords.End"), QStringLiteral("]]"));
  {
    KeywordsEdition e;
    e.document = [&text] { return &text; };
    e.colours = true;
    e.hints = {QStringLiteral("Select words in text and press Alt-K to mark as keywords."),
               QStringLiteral("Use Ctrl-Alt-K to enter a keyword in a window for this purpose.")};
    frmKeyWords w(e, false);
    w.txtBegin->setText(QStringLiteral("[["));
    w.txtEnd->setText(QStringLiteral("]]"));
    w.Gather();
    w.lstKeyWords->setCurrentRow(1);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-keywords.png"));
  }
  {
    frmKeywordEntry w(QStringLiteral("harbour"), {});
    for (const char *k : {"boats", "harbour", "quay wall", "spring"}) w.lstKeywords->addItem(QLatin1String(k));
    w.FrameList->setTitle(QStringLiteral(" Harbour keywords.lst "));
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-keyword-entry.png"));
  }
  {
    FirstLinesEdition e;
    e.wordProcessor = true;
    e.document = [&text] { return &text; };
    e.marker = [] { return QString::fromUtf8("\u00A7"); };
    frmGetFirstLines w(e);
    w.optInitialString->setChecked(true);
    w.txtInitialString->setText(QStringLiteral("Q:"));
    w.MakeListOfFirstLines();
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("scribe-collect-lines.png"));
  }
  {
    FirstLinesEdition e;
    e.document = [&text] { return &text; };
    frmGetFirstLines w(e);
    w.resize(w.width(), 420);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("workbench-first-lines.png"));
  }
  {
    HeadingListEdition e;
    e.document = [&text] { return &text; };
    e.marker1 = QString::fromUtf8("\u00A7");
    e.marker2 = QStringLiteral("#");
    frmFirstLastLines w(e);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("workbench-heading-list.png"));
  }
}

}  // namespace
}  // namespace vh
