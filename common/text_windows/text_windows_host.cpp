#include "common/text_windows/text_windows_host.h"

#include "common/text_windows/item_editor.h"

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "common/file_dialogs/shared_file_windows.h"
#include <QApplication>
#include <QPointer>
#include <QTextCursor>

#include "common/text_windows/character_table.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/file_dialogs/file_pick.h"

namespace vh {

void installSharedTextWindows(Host &host) {
  installSharedFileWindows(host);
  auto parent = [] { return ActiveModalOr(Host::current().mainWindow()); };
  host.setSharedWindow(QStringLiteral("StorageArea"), [parent] {
    // One storage area: a second opening while it is open finds it there.
    if (!frmClipTmp::saidOpenAlready(parent())) frmClipTmp::showModal(parent());
  });
  host.setSharedWindow(QStringLiteral("ClipboardViewer"), [parent] { ClipboardViewerWindow::showModal(parent()); });
  host.setSharedWindow(QStringLiteral("SymbolsWindow"), [parent] { frmElements::showModal(parent()); });
  host.setSharedWindow(QStringLiteral("CharacterTable"), [parent] { showSharedCharacterTable(parent()); });
  host.setSharedWindow(QStringLiteral("ItemEditor"), [parent] { frmEnterText::showModal(parent()); });
}

void showSharedCharacterTable(QWidget *parent) {
  Host &h = Host::current();
  // The caller's text: the one it named, else the one it left the focus in.
  QPointer<QObject> target = h.value(QStringLiteral("SymbolInsertTarget")).value<QObject *>();
  if (!target) {
    QWidget *focus = QApplication::focusWidget();
    // A text control's editor has the focus; the control itself inserts.
    for (QWidget *w = focus; w; w = w->parentWidget())
      if (w->inherits("vh::TextControl")) {
        focus = w;
        break;
      }
    target = focus;
  }
  CharacterTableOptions options;
  // An opener that sets host value "CharTableKeptFontOnly" 1 has the table
  // open in its kept default font (else Arial), whatever the text's font.
  if (auto *t = qobject_cast<TextControl *>(target.data());
      t && h.value(QStringLiteral("CharTableKeptFontOnly"), 0).toInt() != 1)
    options.targetFont = t->fontName();
  options.insert = [&h, target](const QString &character) {
    if (target) insertPlainCharacter(target, character);
    h.setValue(QStringLiteral("ChosenSymbol"), QString(h.value(QStringLiteral("ChosenSymbol")).toString() + character));
  };
  // Where the program asks for it (host value "CharBoxInsertsInFont" 1)
  // the character goes in the font box's font: a rich text takes it for
  // the character, a plain box for all its text.
  if (h.value(QStringLiteral("CharBoxInsertsInFont"), 0).toInt() == 1) {
    options.insertInFont = [insert = options.insert, target](const QString &character, const QString &font) {
      // The font and the character over a selection are one step to undo:
      // one undo brings the selection back in its own font.
      QTextCursor step;
      if (auto *t = qobject_cast<TextControl *>(target.data())) {
        step = QTextCursor(t->document());
        step.beginEditBlock();
      }
      if (target && !font.isEmpty()) {
        if (auto *t = qobject_cast<TextControl *>(target.data())) {
          t->setFontName(font);
        } else if (auto *box = qobject_cast<QWidget *>(target.data()); box && !box->inherits("QDialog")) {
          QFont f = box->font();
          f.setFamily(font);
          box->setFont(f);
        }
      }
      insert(character);
      if (!step.isNull()) step.endEditBlock();
    };
  }
  // A program that asks for it (host value "CharBoxKeystrokeEmpty" 1)
  // opens the box with no keystroke shown until a cell is chosen.
  if (h.value(QStringLiteral("CharBoxKeystrokeEmpty"), 0).toInt() == 1)
    options.decorate = [](QWidget *window) { static_cast<frmASCIIBox *>(window)->lblKeyStroke->clear(); };
  frmASCIIBox::ask(std::move(options), parent);
}

TextWindowsHost::TextWindowsHost() { installSharedTextWindows(*this); }
void TextWindowsHost::showTextWindow() { frm_RTF_HTM::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showTextReport(const QString &title, const QString &text) {
  frmShowText::showModal(title, text, ActiveModalOr(mainWindow()));
}
void TextWindowsHost::showClock() { frmShowTimer::showModal(ActiveModalOr(mainWindow())); }

void TextWindowsHost::showWordList() {
  HeldWordListHooks hooks;
  hooks.mainWindow = mainWindow();
  hooks.chooseFile = [](const QString &title, const QString &proposed, bool save) {
    const std::optional<QString> chosen =
        pickTextWindowFile({save, QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), title, proposed, QString()});
    return chosen.value_or(QString());
  };
  showHeldWordListForHost(heldWordList_, std::move(hooks), ActiveModalOr(mainWindow()));
}

void TextWindowsHost::showTextColoursDialog() { frmSetForegroundColour::showModal(ActiveModalOr(mainWindow())); }

}  // namespace vh
