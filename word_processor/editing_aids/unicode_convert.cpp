#include "word_processor/editing_aids/unicode_convert.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

QString FontFromFileName(const QString &path) {
  const qsizetype cut = path.indexOf(QStringLiteral("_("));
  const QString head = cut < 0 ? path : path.left(cut);
  const qsizetype slash = std::max(head.lastIndexOf(QLatin1Char('/')), head.lastIndexOf(QLatin1Char('\\')));
  return head.mid(slash + 1).trimmed();
}

int &conversionRange() {
  static int range = 0;
  return range;
}

frmUnicodeConvert::frmUnicodeConvert(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUnicodeConvert"));
  setWindowTitle(QStringLiteral("Convert symbols to Unicode"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("File with conversion specifications; file name must"), this), 0, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("have format: \"NameOfFont_(conversion_table).rtf\""), this), 1, 0, 1, 3);
  txtUnicodeControlFile = objectNamed(new QLineEdit(G().settings.text(line::ConversionTableFile), this), "txtUnicodeControlFile");
  grid->addWidget(txtUnicodeControlFile, 2, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("File exists? "), this), 3, 0);
  lblYesNo = objectNamed(new QLabel(this), "lblYesNo");
  grid->addWidget(lblYesNo, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Font to be converted to Unicode"), this), 4, 0, 1, 3);
  txtUnicodeFontForConversion = objectNamed(new QLineEdit(this), "txtUnicodeFontForConversion");
  grid->addWidget(txtUnicodeFontForConversion, 5, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Specify range of symbol conversion, i.e. within"), this), 6, 0, 1, 3);
  const char *captions[] = {"Obliques && brackets", "Obliques only", "Brackets only"};
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(QLatin1String(captions[i]), this);
    Option1[i]->setObjectName(QStringLiteral("Option1_") + QString::number(i));
    grid->addWidget(Option1[i], 7, i);
  }
  if (conversionRange() >= 0 && conversionRange() <= 2) Option1[conversionRange()]->setChecked(true);
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler, int column) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    grid->addWidget(b, 8 + column / 3, column % 3);
  };
  button("cmdBrowse", QStringLiteral("Browse"), [this] { cmdBrowse_Click(); }, 0);
  button("cmdView", QStringLiteral("View"), [this] { RunTextEditor(txtUnicodeControlFile->text()); }, 1);
  button("cmdHelp", QStringLiteral("Help"), [this] { ShowFindReplaceHelp(this); }, 2);
  button("cmdOK", QStringLiteral("&Proceed"), [this] { cmdOk_Click(); }, 3);
  button("cmdCancel", QStringLiteral("&Cancel"), [this] { cmdCancel_Click(); }, 4);
  connect(txtUnicodeControlFile, &QLineEdit::textEdited, this, [this] { ShowControlFileState(); });
  ShowControlFileState();
  ApplyWindowStyle(this);
}

int frmUnicodeConvert::showModal(QWidget *parent) {
  frmUnicodeConvert window(parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.DialogResult;
}

void frmUnicodeConvert::ShowControlFileState() {
  const QString path = txtUnicodeControlFile->text();
  lblYesNo->setText(!path.isEmpty() && QFileInfo(path).isFile() ? QStringLiteral("YES") : QStringLiteral("NO"));
  txtUnicodeFontForConversion->setText(FontFromFileName(path));
}

void frmUnicodeConvert::cmdBrowse_Click() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Get Unicode conversion file"), QStringLiteral("*.*"),
                                          txtUnicodeControlFile->text(), false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  txtUnicodeControlFile->setText(chosen);
  ShowControlFileState();
}

void frmUnicodeConvert::cmdOk_Click() {
  const QString path = txtUnicodeControlFile->text();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    // Nothing to convert by: say so and stay, rather than proceed.
    msgBox(QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  DialogResult = 1;
  accept();
}

void frmUnicodeConvert::cmdCancel_Click() {
  DialogResult = -1;
  reject();
}

// Every way out (buttons, close box, Esc) keeps the file and the range.
void frmUnicodeConvert::done(int result) {
  G().settings.set(line::ConversionTableFile, txtUnicodeControlFile->text());
  for (int i = 0; i < 3; ++i)
    if (Option1[i]->isChecked()) conversionRange() = i;
  QDialog::done(result);
}

}  // namespace vh::scribe
