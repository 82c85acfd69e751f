#include "corpus/frame/clipboard_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/object_names.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kAsciiBoxTop = 395, kAsciiBoxLeft = 396, kAsciiBoxHeight = 397, kAsciiBoxWidth = 398;
// The cell picked last, selected again at the next opening.
}  // namespace

// ---------------------------------------------------------------- frmShowClipboard

frmShowClipboard::frmShowClipboard(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowClipboard"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  rtfClip = objectNamed(new QTextEdit(this), "rtfClip");
  rtfClip->setReadOnly(true);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(rtfClip, 1);
  layout->addLayout(buttons);
  resize(twipsToPixels(7200), twipsToPixels(4800));
  if (const QMimeData *data = QApplication::clipboard()->mimeData()) {
    if (data->hasHtml())
      rtfClip->setHtml(data->html());
    else
      rtfClip->setPlainText(data->text());
  }
  ClipboardPlainText = rtfClip->toPlainText();
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogResult = 0;
    reject();
  });
  SharedWindowKeys::install(this);
}

std::optional<QString> frmShowClipboard::ask(QWidget *parent) {
  frmShowClipboard window(parent);
  runModal(window);
  if (window.DialogResult != 1) return std::nullopt;
  return window.ClipboardPlainText;
}

// ---------------------------------------------------------------- frmViewAndPaste

ViewAndPasteForm corpusViewAndPasteForm() {
  ViewAndPasteForm form;
  form.firstView = 1;
  form.noTextNotice = kCrLf + QStringLiteral("( Windows clipboard does not contain text )") + kCrLf;
  form.labelPrefix = QStringLiteral(" ");
  form.takesHtml = true;
  form.decorate = [](QWidget *window) { SharedWindowKeys::install(window); };
  return form;
}

// ---------------------------------------------------------------- frmASCIIBox

QString askCharacter(CorpusSettings &settings, QWidget *parent) {
  // The shared table keeps its place in host values; the program keeps it
  // in its own settings lines.
  Host &h = Host::current();
  const struct {
    const char *role;
    int line;
  } place[] = {{"CharTableWindow.Left", kAsciiBoxLeft},
               {"CharTableWindow.Top", kAsciiBoxTop},
               {"CharTableWindow.Width", kAsciiBoxWidth},
               {"CharTableWindow.Height", kAsciiBoxHeight}};
  for (const auto &p : place) h.setValue(QLatin1String(p.role), int(settings.number(p.line)));
  CharacterTableOptions options;
  options.fontChoice = false;
  options.decorate = [](QWidget *window) {
    // No key sequence is shown until a character is picked.
    if (auto *box = dynamic_cast<frmASCIIBox *>(window)) box->lblKeyStroke->clear();
    SharedWindowKeys::install(window);
  };
  const QString chosen = frmASCIIBox::ask(std::move(options), parent);
  for (const auto &p : place) settings.set(p.line, h.value(QLatin1String(p.role)).toInt());
  return chosen;
}

}  // namespace vh::corpus
