#include "word_processor/core/short_text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_keys.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
inline constexpr int kWidthLine = 1163, kHeightLine = 1164;
inline constexpr int kLeastWidth = 3880, kLeastHeight = 3200;  // twips

frmVeryShortText::TreeSavePicker &treeSavePicker() {
  static frmVeryShortText::TreeSavePicker picker;
  return picker;
}
}  // namespace

frmVeryShortText::frmVeryShortText(const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVeryShortText"));
  setWindowTitle(QStringLiteral("Information"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto item = [&](const char *name, const QString &caption, auto run) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QAction *exitItem = item("mnuOk", QStringLiteral("E&xit"), [this] { close(); });
  QAction *copyItem = item("mnuCopy", QStringLiteral("&Copy to clipboard"), [this] { CopyToClipboard(); });
  QAction *saveItem = item("mnuSave", QStringLiteral("&Save"), [this] { SaveToFile(); });
  txtVeryShortString = objectNamed(new TextControl(this), "txtVeryShortString");
  txtVeryShortString->setText(text);
  txtVeryShortString->setDataChanged(false);
  layout->addWidget(txtVeryShortString, 1);
  auto *buttons = new QHBoxLayout;
  // The buttons take no access key of their own: Alt+X, Alt+C and Alt+S
  // are the menu's.
  auto button = [&](GraphicalButton *&b, const char *name, const QString &caption, QAction *runs) {
    b = objectNamed(new GraphicalButton(caption, this), name);
    b->setRaised(true);
    connect(b, &GraphicalButton::clicked, runs, &QAction::trigger);
    buttons->addWidget(b);
  };
  button(cmdOk, "cmdOk", QStringLiteral("Exit"), exitItem);
  button(cmdCopy, "cmdCopy", QStringLiteral("Copy"), copyItem);
  button(cmdSave, "cmdSave", QStringLiteral("Save"), saveItem);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // In the text box Alt+C copies and Alt+X closes, whatever the box would
  // make of them.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    if (focus != txtVeryShortString->editor() || key.keyboardModifiers() != Qt::AltModifier) return false;
    if (key.key() == Qt::Key_C) return CopyToClipboard(), true;
    if (key.key() == Qt::Key_X) return close(), true;
    return false;
  });
  setMinimumSize(twipsToPixels(kLeastWidth), twipsToPixels(kLeastHeight));
  const int w = int(G().settings.number(kWidthLine)), h = int(G().settings.number(kHeightLine));
  resize(twipsToPixels(std::max(w, kLeastWidth)), twipsToPixels(std::max(h, kLeastHeight)));
  ApplyWindowStyle(this);
}

void frmVeryShortText::showModal(const QString &text, QWidget *parent) {
  frmVeryShortText w(text, parent);
  runModal(w);
}

void frmVeryShortText::CopyToClipboard() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(txtVeryShortString->editor()->toPlainText());
  ShowClipboardContents();
}

void frmVeryShortText::setTreeSavePicker(TreeSavePicker picker) { treeSavePicker() = std::move(picker); }

bool frmVeryShortText::SaveToFile() {
  const QString keep = QDir::currentPath();
  const QString title = QStringLiteral("Save contents to file"), pattern = QStringLiteral("*.*");
  std::optional<QString> answer;
  if (treeSavePicker() && !IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    answer = treeSavePicker()(this, title, pattern);
  } else {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    r.title = title;
    r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
    r.initialFolder = keep;
    answer = RunFileDialog(r);
  }
  QDir::setCurrent(keep);
  if (!answer || answer->isEmpty()) return false;
  const QString chosen = *answer;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool rich = chosen.right(4).toLower() == QLatin1String(".rtf");
  // The control's save writes the file whole and says why when it cannot.
  const bool saved = txtVeryShortString->save(chosen, rich ? textformat::Rtf : textformat::Plain);
  QApplication::restoreOverrideCursor();
  if (saved) PauseSeconds(0.5);
  return saved;
}

void frmVeryShortText::keepSize() {
  G().settings.set(kWidthLine, pixelsToTwips(width()));
  G().settings.set(kHeightLine, pixelsToTwips(height()));
}

// Every way out keeps the size: the menu, Alt+X, Esc, and the close box,
// whose close event ends the dialog through done().
void frmVeryShortText::done(int result) {
  keepSize();
  QDialog::done(result);
}

}  // namespace vh::scribe
