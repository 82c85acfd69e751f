#include "corpus/file_interface/load_settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

frmLoadSettings::frmLoadSettings(CorpusSettings &settings, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLoadSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  auto *frame = new QGroupBox(this);
  chkStartFromDirLevel = new QCheckBox(QStringLiteral("Start program straight from the directory level ?"), frame);
  chkLoadHTMLAsText = new QCheckBox(QStringLiteral("Load HTML files as plain text"), frame);
  auto *inFrame = new QVBoxLayout(frame);
  inFrame->addWidget(chkStartFromDirLevel);
  inFrame->addWidget(chkLoadHTMLAsText);
  for (const char *line : {"Retrieval is fastest if files are loaded as plain text.",
                           "XML files are always loaded this way. To convert",
                           "files from one type to another close this window",
                           "and click on the button \"Convert files\"."})
    inFrame->addWidget(new QLabel(QString::fromLatin1(line), frame));
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  layout->addLayout(buttons);

  chkStartFromDirLevel->setChecked(settings.number(line::StartFromDirLevel) == 1);
  chkLoadHTMLAsText->setChecked(settings.number(line::LoadHtmlAsText) == 1);
  connect(chkStartFromDirLevel, &QCheckBox::toggled, this,
          [&settings](bool on) { settings.set(line::StartFromDirLevel, on ? 1 : 0); });
  connect(chkLoadHTMLAsText, &QCheckBox::toggled, this,
          [&settings](bool on) { settings.set(line::LoadHtmlAsText, on ? 1 : 0); });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  // The shared keys without Ctrl+E: this window is opened from the file
  // window, which may itself have been opened from the editor.
  SharedWindowKeys::install(this, false);
}

void frmLoadSettings::showModal(CorpusSettings &settings, QWidget *parent) {
  frmLoadSettings w(settings, parent);
  runModal(w);
}

}  // namespace vh::corpus
