#include "corpus/search/delimiters_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_parameters.h"

namespace vh::corpus {

bool handleDialogKey(QDialog &dialog, QKeyEvent *event, const DialogKeyHandler &common) {
  const KeyCode code = keyCodeOf(*event);
  if (code.key == vk::Escape && code.shift == 0) {
    dialog.close();
    event->accept();
    return true;
  }
  if (common && common(code)) {
    event->accept();
    return true;
  }
  return false;
}

namespace {

class DialogKeyPreview : public QObject {
 public:
  DialogKeyPreview(QDialog &dialog, DialogKeyHandler common)
      : QObject(&dialog), dialog_(dialog), common_(std::move(common)) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &dialog_)
      return false;
    return handleDialogKey(dialog_, static_cast<QKeyEvent *>(event), common_);
  }

 private:
  QDialog &dialog_;
  DialogKeyHandler common_;
};

}  // namespace

void previewDialogKeys(QDialog &dialog, DialogKeyHandler common) {
  QCoreApplication::instance()->installEventFilter(new DialogKeyPreview(dialog, std::move(common)));
}

QString chooseFileByDialog(int mode, const QString &proposal) {
  FileDialogState state;
  state.FileDialogMode = mode;
  state.FileDialogFileName = proposal;
  showWindowsFileDialog(state);
  return state.DialogResult == 1 ? state.ChosenFile : QString();
}

frmDelimiters::frmDelimiters(SearchParameters &store, CorpusSettings &settings, DelimitersWindowServices services,
                             QWidget *parent)
    : QDialog(parent), store_(store), settings_(settings), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmDelimiters"));
  setModal(true);
  buildControls();
  txtSentenceDelimiters->setText(store_.sentenceDelimiters);
  txtWordDelimiters->setText(store_.wordDelimiters);
  txtPunctuation->setText(store_.punctuation);
  txtThisPunctuationToSpaces->setText(settings_.text(line::PunctuationToSpaces));
  txtThisPunctuationToUnderScores->setText(settings_.text(line::PunctuationToUnderscores));
  txtRawStripCharacters->setText(settings_.text(line::RawStripCharacters));
  chkYesRawStrip->setChecked(settings_.number(line::RawStrip) == 1);
  connectControls();
  previewDialogKeys(*this, services_.commonKeys);
}

void frmDelimiters::buildControls() {
  auto *strip = objectNamed(new QGroupBox(QStringLiteral("Word list generation")), "fraWordList");
  chkYesRawStrip = objectNamed(new QCheckBox(QStringLiteral("Remove the following characters from all words")),
                         "chkYesRawStrip");
  txtRawStripCharacters = objectNamed(new QLineEdit, "txtRawStripCharacters");
  auto *stripForm = new QFormLayout(strip);
  stripForm->addRow(chkYesRawStrip);
  stripForm->addRow(QStringLiteral("Raw strip chars."), txtRawStripCharacters);

  auto *conversion = objectNamed(new QGroupBox, "fraConversion");
  txtThisPunctuationToSpaces = objectNamed(new QLineEdit, "txtThisPunctuationToSpaces");
  txtThisPunctuationToUnderScores = objectNamed(new QLineEdit, "txtThisPunctuationToUnderScores");
  auto *conversionForm = new QFormLayout(conversion);
  conversionForm->addRow(new QLabel(QStringLiteral("Settings needed for lexical clusters / concordances")));
  conversionForm->addRow(QStringLiteral("Punctuation to change to spaces"), txtThisPunctuationToSpaces);
  conversionForm->addRow(QStringLiteral("Punctuation to change to underscores"), txtThisPunctuationToUnderScores);

  auto *delimiters = objectNamed(new QGroupBox, "fraDelimiters");
  txtSentenceDelimiters = objectNamed(new QLineEdit, "txtSentenceDelimiters");
  txtWordDelimiters = objectNamed(new QLineEdit, "txtWordDelimiters");
  txtPunctuation = objectNamed(new QLineEdit, "txtPunctuation");
  auto *delimiterForm = new QFormLayout(delimiters);
  delimiterForm->addRow(QStringLiteral("Sentence delimiters"), txtSentenceDelimiters);
  delimiterForm->addRow(QStringLiteral("Word delimiters"), txtWordDelimiters);
  delimiterForm->addRow(QStringLiteral("Punctuation"), txtPunctuation);

  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok")), "cmdOk");
  cmdOk->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(strip);
  layout->addWidget(conversion);
  layout->addWidget(delimiters);
  layout->addLayout(buttons);
}

void frmDelimiters::connectControls() {
  const auto toStore = [this](QLineEdit *box, QString SearchParameters::*member, int line) {
    connect(box, &QLineEdit::textChanged, this, [this, member, line](const QString &text) {
      store_.*member = text;
      settings_.set(line, text);
    });
  };
  toStore(txtSentenceDelimiters, &SearchParameters::sentenceDelimiters, line::SentenceDelimiters);
  toStore(txtWordDelimiters, &SearchParameters::wordDelimiters, line::WordDelimiters);
  toStore(txtPunctuation, &SearchParameters::punctuation, line::Punctuation);
  const auto toSetting = [this](QLineEdit *box, int line) {
    connect(box, &QLineEdit::textChanged, this, [this, line](const QString &text) { settings_.set(line, text); });
  };
  toSetting(txtThisPunctuationToSpaces, line::PunctuationToSpaces);
  toSetting(txtThisPunctuationToUnderScores, line::PunctuationToUnderscores);
  toSetting(txtRawStripCharacters, line::RawStripCharacters);
  connect(chkYesRawStrip, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(line::RawStrip, on ? 1 : 0); });
  connect(cmdOk, &QPushButton::clicked, this, &frmDelimiters::ok);
}

void frmDelimiters::ok() {
  if (services_.buildCharacterTables)
    services_.buildCharacterTables(store_);
  if (services_.buildPunctuationTables)
    services_.buildPunctuationTables(settings_.text(line::PunctuationToSpaces),
                                     settings_.text(line::PunctuationToUnderscores));
  accept();
}

}  // namespace vh::corpus

#include "moc_delimiters_window.cpp"
