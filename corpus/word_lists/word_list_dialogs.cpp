#include "corpus/word_lists/word_list_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

int outputSettingLine(int kind) {
  static const int kLines[9] = {0,
                                wl_line::OutputFrequency,
                                wl_line::OutputRelative,
                                wl_line::OutputPercentage,
                                wl_line::OutputFile,
                                wl_line::OutputLabel,
                                wl_line::OutputLocation,
                                wl_line::OutputReverse,
                                wl_line::OutputWordsInFile};
  return kind >= 1 && kind <= 8 ? kLines[kind] : 0;
}

WordListOutputChoice outputChoiceOf(const CorpusSettings &s) {
  WordListOutputChoice c;
  for (int k = 1; k <= 8; ++k) c.fields[k] = s.number(outputSettingLine(k)) == 1;
  c.onlySelectedRows = s.number(wl_line::OutputOnlySelectedRows) == 1;
  c.html = s.number(wl_line::OutputAsHtml) == 1;
  c.border = s.number(wl_line::HtmlBorder) == 0 ? 0 : 1;
  c.keywordBlue = s.number(wl_line::OutputKeywordBlue) == 1;
  return c;
}

namespace {
// The text sought in the grid's titles for a kind.
QString kindNeedle(int kind) { return kind == wl_kind::Relative ? QStringLiteral("n/") : wordListKindTitle(kind, {}); }
bool gridHasKind(const QStringList &titles, int kind) {
  for (const QString &t : titles)
    if (t.contains(kindNeedle(kind))) return true;
  return false;
}
}  // namespace

frmWordListSave::frmWordListSave(CorpusSettings &settings, const QStringList &gridTitles, bool plainList, int mode,
                                 QWidget *parent)
    : QDialog(parent), settings_(settings), titles_(gridTitles), plainList_(plainList) {
  setObjectName(QStringLiteral("frmWordListSave"));
  setWindowTitle(QStringLiteral("Output options"));
  auto *frame = new QGroupBox(QStringLiteral(" Columns to include in output (column \"Word\" is always saved ) "), this);
  auto *grid = new QGridLayout(frame);
  static const char *const kNames[9] = {"",        "chkFrequency", "chkRelativeFrequency", "chkPercentage", "chkFile",
                                        "chkLabel", "chkLocation",  "chkReverse",           "chkWordsInFile"};
  static const char *const kCaptions[9] = {"",      "Frequency", "Relative frequency   ( N/# )", "Percentage", "File",
                                           "Label", "Location",  "Reverse item",                 "Words in file"};
  // Settings the grid has no column for go off unseen.
  if (!plainList_)
    for (int k = 1; k <= 8; ++k)
      if (settings_.number(outputSettingLine(k)) == 1 && !gridHasKind(titles_, k)) settings_.set(outputSettingLine(k), 0);
  for (int k = 1; k <= 8; ++k) {
    chkColumn[k] = newCheckBox(kNames[k], QString::fromLatin1(kCaptions[k]));
    chkColumn[k]->setChecked(settings_.number(outputSettingLine(k)) == 1);
    grid->addWidget(chkColumn[k], (k - 1) % 4, (k - 1) / 4);
    connect(chkColumn[k], &QCheckBox::clicked, this, [this, k](bool on) { columnClicked(k, on); });
  }
  chkOnlySelectedFields = newCheckBox("chkOnlySelectedFields", QStringLiteral("Only export selected rows"));
  chkHTMLoutput = newCheckBox("chkHTMLoutput", QStringLiteral("Output as HTML file"));
  chkHTMLborder = newCheckBox("chkHTMLborder", QStringLiteral("Table with border"));
  chkKeyWordColour = newCheckBox("chkKeyWordColour", QStringLiteral("Keyword in blue "));
  chkOnlySelectedFields->setChecked(settings_.number(wl_line::OutputOnlySelectedRows) == 1);
  chkHTMLoutput->setChecked(settings_.number(wl_line::OutputAsHtml) == 1);
  chkHTMLborder->setChecked(settings_.number(wl_line::HtmlBorder) != 0);
  chkKeyWordColour->setChecked(settings_.number(wl_line::OutputKeywordBlue) == 1);
  cmdAccept = new QPushButton(QStringLiteral("&Proceed and save"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  if (mode > TextOutput) {
    for (QCheckBox *b : {chkHTMLoutput, chkHTMLborder, chkKeyWordColour}) b->setEnabled(false);
  }
  if (mode == SpreadsheetExport) {
    cmdAccept->setText(QStringLiteral("&Proceed to Excel export"));
    chkOnlySelectedFields->setEnabled(false);
  } else if (mode == DatabaseExport) {
    cmdAccept->setText(QStringLiteral("&Proceed to database export"));
  }
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  for (QCheckBox *b : {chkOnlySelectedFields, chkHTMLoutput, chkHTMLborder, chkKeyWordColour}) layout->addWidget(b);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAccept);
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted_ = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this, false);
}

void frmWordListSave::columnClicked(int kind, bool on) {
  if (plainList_) {
    chkColumn[kind]->setChecked(false);
    msgBox(QStringLiteral("Individual fields can only be selected when finds are in a grid."),
           mb::OkOnly | mb::Information, QString(), this);
    on = false;
  } else if (on && !gridHasKind(titles_, kind)) {
    const QString name = kind == wl_kind::Relative ? QStringLiteral("n/# (Relative frequency)") : kindNeedle(kind);
    msgBox(QStringLiteral("This column is not in the word list grid:\t\r\n\r\n\t\"") + name + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Critical, QString(), this);
    chkColumn[kind]->setChecked(false);
    on = false;
  }
  settings_.set(outputSettingLine(kind), on ? 1 : 0);
}

void frmWordListSave::done(int result) {
  settings_.set(wl_line::OutputAsHtml, checkFlag(chkHTMLoutput));
  settings_.set(wl_line::OutputKeywordBlue, checkFlag(chkKeyWordColour));
  settings_.set(wl_line::HtmlBorder, checkFlag(chkHTMLborder));
  settings_.set(wl_line::OutputOnlySelectedRows, checkFlag(chkOnlySelectedFields));
  QDialog::done(result);
}

bool frmWordListSave::ask(CorpusSettings &settings, const QStringList &gridTitles, bool plainList, int mode,
                          QWidget *parent) {
  frmWordListSave w(settings, gridTitles, plainList, mode, parent);
  runModal(w);
  return w.accepted();
}

frmNdivider::frmNdivider(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmNdivider"));
  setWindowTitle(QStringLiteral("Divider value"));
  lstDividerValue = new QListWidget(this);
  lstDividerValue->setObjectName(QStringLiteral("lstDividerValue"));
  for (int i = 0; i <= 7; ++i) lstDividerValue->addItem(QStringLiteral(" ") + QString::number(wordDividerOfIndex(i)->value));
  const qint64 index = settings_.number(wl_line::WordDividerIndex);
  lstDividerValue->setCurrentRow(index >= 0 && index <= 7 ? int(index) : 0);
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstDividerValue);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmNdivider::Accept);
  connect(lstDividerValue, &QListWidget::itemActivated, this, &frmNdivider::Accept);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this, false);
}

void frmNdivider::Accept() {
  if (lstDividerValue->currentRow() >= 0) settings_.set(wl_line::WordDividerIndex, lstDividerValue->currentRow());
  accept();
}

bool frmNdivider::ask(CorpusSettings &settings, QWidget *parent) {
  const qint64 before = settings.number(wl_line::WordDividerIndex);
  frmNdivider w(settings, parent);
  runModal(w);
  return settings.number(wl_line::WordDividerIndex) != before;
}

}  // namespace vh::corpus

#include "moc_word_list_dialogs.cpp"
