// The pictures of the quick font window, the tab width window, the
// align-and-indent window, the field list's row-height dialog, the
// eight-colour chooser, the print preview, the find-and-replace dialog and
// the spell check's statistics.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/text_windows/find_replace_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/row_height_dialog.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/colour_chooser.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

class FormatDialogPictures : public test::HostedTest<Host> {};

TEST_F(FormatDialogPictures, QuickFontTabsAndIndents) {
  host_.setValue(QStringLiteral("CurrentFontInfo"), QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("14")});
  host_.setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 1, 0, 0, 0, 0});
  host_.setValue(QStringLiteral("SubSuperOffset"), 48);
  {
    frmQuickNameSize w;
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-quick-font.png"));
  }
  TextControl text;
  text.setText(QStringLiteral("A paragraph\tto be indented."));
  {
    int width = 567;
    frmTabWidth w(text, width);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-tab-width.png"));
  }
  {
    host_.setValue(QStringLiteral("IndentMode"), 1);
    frmIndent w(text);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-align-and-indent.png"));
  }
  {
    frmRowHeight w;
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-row-height.png"));
  }
  {
    frmChooseColour w;
    w.lstColour->setCurrentRow(2);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-eight-colours.png"));
  }
}

TEST_F(FormatDialogPictures, PrintPreviewFindReplaceAndSpellStatistics) {
  TextControl text;
  QString letter;
  for (int i = 1; i <= 110; ++i)
    letter += QStringLiteral("%1. The harbour master wrote to the ship's owners about the cargo of timber.\r\n").arg(i);
  text.setText(letter);
  {
    frmPrintPreview w;
    w.LoadTextControl(text);
    w.UpdatePageButtons();
    w.resize(640, 720);
    w.show();
    QApplication::processEvents();
    w.LayoutPreview();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shelver-print-preview.png"));
  }
  {
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("one two one"));
    frmFindReplace w(&box);
    w.Text1->setText(QStringLiteral("one"));
    w.Text2->setText(QStringLiteral("1"));
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shelver-find-replace.png"));
  }
  {
    frmSpellCheckStats w({QStringLiteral("/home/user/Texts/letter.rtf"), 12480, 2153, 14, 9}, SpellCheckForm::Shared);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shelver-spell-check-statistics.png"));
  }
}

}  // namespace
}  // namespace vh
