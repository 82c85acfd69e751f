// The pictures of the shapes and symbols window, the character table, the
// appearance window with a saved scheme, the word processor's full word
// list window and its full colours window.

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "common/testing/screenshot.h"
#include "common/text_windows/appearance_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/text_windows_host.h"

namespace vh {
namespace {

class SharedPickerPictures : public test::HostedTest<TextWindowsHost> {};

TEST_F(SharedPickerPictures, ShapesCharactersAndAppearance) {
  {
    frmElements w;
    w.lstShapes->setCurrentRow(4);
    w.lstSymbols->setCurrentRow(30);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-shapes-and-symbols.png"));
  }
  {
    CharacterTableOptions o;
    o.targetFont = QStringLiteral("DejaVu Serif");
    frmASCIIBox w(o);
    w.Grid1->setCurrentCell(14, 2);
    w.ShowAltKeyStroke();
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-character-table.png"));
  }
  {
    AppearanceOptions o;
    o.folder = folder();
    frmAppearance w(o);
    w.SaveScheme(1);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-appearance.png"));
  }
  {
    HeldWordListState state;
    state.entries = {QStringLiteral("harbour"), QStringLiteral("quay wall"), QStringLiteral("Tide tables"),
                     QStringLiteral("boats and piers")};
    state.fileRead = true;
    state.path = QStringLiteral("Harbour words.lst");
    HeldWordListHooks hooks;
    hooks.fullWindow = true;
    frmHoldWordList w(state, hooks);
    w.lstWordList->setCurrentRow(1);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-word-list-full.png"));
  }
  {
    frmSetForegroundColour w;
    w.lstColourOptions->setCurrentRow(7);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-text-colours-full.png"));
  }
}

}  // namespace
}  // namespace vh
