#include "word_processor/core/short_text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
inline constexpr int kWidthLine = 1163, kHeightLine = 1164;
inline constexpr int kLeastWidth = 3880, kLeastHeight = 3200;  // twips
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
  };
  item("mnuOk", QStringLiteral("E&xit"), [this] { close(); });
  item("mnuCopy", QStringLiteral("&Copy to clipboard"), [this] { CopyToClipboard(); });
  item("mnuSave", QStringLiteral("&Save"), [this] { SaveToFile(); });
  txtVeryShortString = objectNamed(new TextControl(this), "txtVeryShortString");
  txtVeryShortString->setText(text);
  txtVeryShortString->setDataChanged(false);
  txtVeryShortString->editor()->installEventFilter(this);
  layout->addWidget(txtVeryShortString, 1);
  auto *buttons = new QHBoxLayout;
  auto button = [&](QPushButton *&b, const char *name, const QString &caption, auto run) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
  };
  button(cmdOk, "cmdOk", QStringLiteral("E&xit"), [this] { close(); });
  button(cmdCopy, "cmdCopy", QStringLiteral("&Copy"), [this] { CopyToClipboard(); });
  button(cmdSave, "cmdSave", QStringLiteral("&Save"), [this] { SaveToFile(); });
  buttons->addStretch(1);
  layout->addLayout(buttons);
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

bool frmVeryShortText::SaveToFile() {
  const QString keep = QDir::currentPath();
  FileDialogRequest r;
  r.kind = FileDialogRequest::Save;
  r.title = QStringLiteral("Save contents to file");
  r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  r.initialFolder = keep;
  const std::optional<QString> answer = RunFileDialog(r);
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

bool frmVeryShortText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtVeryShortString->editor() && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_C) return CopyToClipboard(), true;
    if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_X) return close(), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmVeryShortText::closeEvent(QCloseEvent *event) {
  G().settings.set(kWidthLine, pixelsToTwips(width()));
  G().settings.set(kHeightLine, pixelsToTwips(height()));
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
