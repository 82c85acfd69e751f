#include "common/text_windows/html_codes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include <QLabel>
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {
constexpr const char *kPairNames[kHtmlTagPairs] = {"Italics",   "Bold",      "Underline", "Strikethru",
                                                   "Superscript", "Subscript", "Heading 1", "Heading 2",
                                                   "Heading 3", "Heading 4"};
static_assert(kHtmlTagPairs == kMarkupKinds);

// The nine pairs of the file manager's form (no strike-through), by the
// index of the ten pairs each stands for.
constexpr int kNinePairs[kHtmlNinePairs] = {0, 1, 2, 4, 5, 6, 7, 8, 9};

bool ninePairsForm() { return Host::current().value(QStringLiteral("HtmlCodesNinePairs")).toInt() == 1; }
}  // namespace

std::pair<QString, QString> htmlTagPair(int index) { return {markupOpeningCode(index), markupClosingCode(index)}; }

std::pair<QString, QString> htmlNinePairsTagPair(int index) {
  if (index < 0 || index >= kHtmlNinePairs) return {};
  return htmlTagPair(kNinePairs[index]);
}

std::pair<QString, QString> chosenHtmlTagPair() {
  const int index = Host::current().value(QStringLiteral("HtmlCodeIndex"), -1).toInt();
  return ninePairsForm() ? htmlNinePairsTagPair(index) : htmlTagPair(index);
}

frmHTMLCodes::frmHTMLCodes(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHTMLCodes"));
  setWindowTitle(QStringLiteral("HTML codes"));
  lstClient = new QListWidget(this);
  lstClient->setObjectName(QStringLiteral("lstClient"));
  for (const char *name : kPairNames) lstClient->addItem(QLatin1String(name));
  lstClient->setCurrentRow(0);
  cmdInsert = new QPushButton(QStringLiteral("&Insert"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdConvert = new QPushButton(QStringLiteral("Con&vert codes to formatting"), this);
  cmdConvert->setObjectName(QStringLiteral("cmdConvert"));
  chkConfirmEach = new QCheckBox(QStringLiteral("Confirm each instance"), this);
  chkConfirmEach->setObjectName(QStringLiteral("chkConfirmEach"));
  cmdConvert->hide();
  chkConfirmEach->hide();
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstClient, 1);
  layout->addWidget(chkConfirmEach);
  layout->addWidget(cmdConvert);
  layout->addLayout(buttons);
  connect(cmdConvert, &QPushButton::clicked, this, &frmHTMLCodes::Convert);
  Host &host = Host::current();
  const bool programForm = host.value(QStringLiteral("HtmlCodesForm")).toInt() == 1;
  if (!programForm && ninePairsForm()) {
    lstClient->clear();
    for (int k : kNinePairs) lstClient->addItem(QStringLiteral("  ") + QLatin1String(kPairNames[k]));
    const int last = host.value(QStringLiteral("HtmlCodesLastIndex"), 0).toInt();
    lstClient->setCurrentRow(last >= 0 && last < kHtmlNinePairs ? last : 0);
  }
  if (programForm) {
    setWindowTitle(QString());
    lstClient->setFont(QFont(QStringLiteral("Calibri"), 12));
    for (int k = 0; k < kHtmlTagPairs; ++k) {
      const auto [open, close] = htmlTagPair(k);
      lstClient->item(k)->setText(QStringLiteral("  ") + QLatin1String(kPairNames[k]) + QStringLiteral("  ") + open +
                                  QStringLiteral(", ") + close);
    }
    // A program that keeps no settings line for it opens on the kind
    // chosen last while it runs.
    const int kind = host.hasSetting(QStringLiteral("HtmlCodes.Kind"))
                         ? host.setting(QStringLiteral("HtmlCodes.Kind"), 0).toInt()
                         : host.value(QStringLiteral("HtmlCodesLastIndex"), 0).toInt();
    lstClient->setCurrentRow(kind >= 0 && kind < kHtmlTagPairs ? kind : 0);
    cmdSetHTMLHeaderFont = new QPushButton(QStringLiteral("&Header font"), this);
    cmdSetHTMLHeaderFont->setObjectName(QStringLiteral("cmdSetHTMLHeaderFont"));
    lblHTMLHeaderFont = new QLabel(this);
    lblHTMLHeaderFont->setObjectName(QStringLiteral("lblHTMLHeaderFont"));
    chkHTMLHeaderBold = new QCheckBox(QStringLiteral("Use bold for heading"), this);
    chkHTMLHeaderBold->setObjectName(QStringLiteral("chkHTMLHeaderBold"));
    chkHTMLHeaderBold->setChecked(host.setting(QStringLiteral("HtmlCodes.HeaderBold"), 0).toInt() == 1);
    const QString font = host.setting(QStringLiteral("HtmlCodes.HeaderFont")).toString();
    lblHTMLHeaderFont->setText(font);
    if (!font.isEmpty()) lblHTMLHeaderFont->setFont(QFont(font, 12));
    auto *heading = new QHBoxLayout;
    heading->addWidget(cmdSetHTMLHeaderFont);
    heading->addWidget(lblHTMLHeaderFont, 1);
    layout->insertLayout(1, heading);
    layout->insertWidget(2, chkHTMLHeaderBold);
    connect(cmdSetHTMLHeaderFont, &QPushButton::clicked, this, &frmHTMLCodes::SetHeaderFont);
    connect(chkHTMLHeaderBold, &QCheckBox::toggled, this, [](bool on) {
      Host::current().setSetting(QStringLiteral("HtmlCodes.HeaderBold"), on ? 1 : 0);
    });
    const int left = host.setting(QStringLiteral("HtmlCodes.Left"), 0).toInt(),
              top = host.setting(QStringLiteral("HtmlCodes.Top"), 0).toInt();
    if (left > 0 || top > 0) move(twipsToPixels(left), twipsToPixels(top));
    FitFormIntoWorkArea(host.mainWindow(), this);
    ApplyWindowStyle(this);
  }
  resize(std::max(sizeHint().width(), 260), std::max(sizeHint().height(), 300));
  connect(cmdInsert, &QPushButton::clicked, this, &frmHTMLCodes::Choose);
  connect(cmdCancel, &QPushButton::clicked, this, &frmHTMLCodes::Cancel);
  connect(lstClient, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  lstClient->installEventFilter(this);
  lstClient->setFocus();
}

void frmHTMLCodes::showModal(QWidget *parent) {
  frmHTMLCodes w(parent);
  runModal(w);
}

void frmHTMLCodes::showModal(QWidget *parent, TextControl *convertTarget, const MarkupOptions &options) {
  frmHTMLCodes w(parent);
  w.convertTarget_ = convertTarget;
  w.options_ = options;
  w.cmdConvert->setVisible(convertTarget != nullptr);
  w.chkConfirmEach->setVisible(convertTarget != nullptr);
  runModal(w);
}

void frmHTMLCodes::Convert() {
  if (!convertTarget_) return;
  MarkupOptions options = options_;
  if (chkHTMLHeaderBold) {
    // The heading choice as it stands now.
    options.headerFont = Host::current().setting(QStringLiteral("HtmlCodes.HeaderFont")).toString();
    options.headerBold = chkHTMLHeaderBold->isChecked() ? 1 : 0;
  }
  if (ConvertMarkupToFormatting(*convertTarget_, chkConfirmEach->isChecked(), lstClient->currentRow(), options, this) >= 0)
    cmdInsert->setEnabled(false);
  convertTarget_->setFocus();
}

void frmHTMLCodes::SetHeaderFont() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("QuickFontTarget"), QVariant());
  h.showQuickFontDialog();
  if (h.value(QStringLiteral("QuickFontApplied")).toInt() != 1) return;
  const QString name = h.value(QStringLiteral("QuickFontName")).toString();
  if (name.isEmpty()) return;
  h.setSetting(QStringLiteral("HtmlCodes.HeaderFont"), name);
  lblHTMLHeaderFont->setText(name);
  lblHTMLHeaderFont->setFont(QFont(name, 12));
}

void frmHTMLCodes::Choose() {
  // After a conversion the text's selection is gone and its caret stands
  // at the start: a kind taken then would put its tags there, so Enter and
  // a double-click only close, as "&Insert" can no longer be used.
  Host::current().DialogResult = cmdInsert->isEnabled() ? 1 : 0;
  keepIndex();
  close();
}

void frmHTMLCodes::Cancel() {
  Host::current().DialogResult = 0;
  keepIndex();
  close();
}

void frmHTMLCodes::keepIndex() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("HtmlCodeIndex"), lstClient->currentRow());
  if ((ninePairsForm() || chkHTMLHeaderBold) && lstClient->currentRow() >= 0)
    h.setValue(QStringLiteral("HtmlCodesLastIndex"), lstClient->currentRow());
  if (chkHTMLHeaderBold) {
    if (lstClient->currentRow() >= 0) h.setSetting(QStringLiteral("HtmlCodes.Kind"), lstClient->currentRow());
    h.setSetting(QStringLiteral("HtmlCodes.Left"), pixelsToTwips(x()));
    h.setSetting(QStringLiteral("HtmlCodes.Top"), pixelsToTwips(y()));
  }
}

void frmHTMLCodes::done(int result) {
  keepIndex();
  QDialog::done(result);
}

bool frmHTMLCodes::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Choose();
      return true;
    }
    if (key == Qt::Key_Escape) {
      Cancel();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {
// The chooser shown (with its conversion of `convertText` where options are
// given) and the pair it was left with; no opening tag when it was
// cancelled.
std::pair<QString, QString> askHtmlTagPair(QWidget *parent, TextControl *convertText,
                                           const MarkupOptions *convertOptions) {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("HtmlCodeIndex"), -1);
  if (convertOptions) frmHTMLCodes::showModal(parent, convertText, *convertOptions);
  else frmHTMLCodes::showModal(parent);
  if (host.DialogResult != 1) return {};
  return chosenHtmlTagPair();
}

bool wrapAfterChooser(TextControl &text, QWidget *parent, const MarkupOptions *convertOptions) {
  const auto [open, close] = askHtmlTagPair(parent, &text, convertOptions);
  const bool wrap = text.selLength() > 0 && !open.isEmpty();
  if (wrap) WrapSelectionInTags(text, open, close);
  text.setFocus();
  return wrap;
}
}  // namespace

void WrapSelectionInTags(TextControl &text, const QString &open, const QString &close) {
  const int start = text.selStart(), length = text.selLength();
  UndoStepRun step(text);
  step.edit([&] {
    text.setSelStart(start + length);
    text.setSelLength(0);
    text.setSelText(close);
  });
  step.edit([&] {
    text.setSelStart(start);
    text.setSelLength(0);
    text.setSelText(open);
  });
}

bool WrapInHtmlCode(TextControl &text, QWidget *parent) { return wrapAfterChooser(text, parent, nullptr); }

bool WrapPlainInHtmlCode(QPlainTextEdit &text, QWidget *parent) {
  const auto [open, close] = askHtmlTagPair(parent, nullptr, nullptr);
  QTextCursor c = text.textCursor();
  const bool wrap = !open.isEmpty();
  if (wrap) {
    const int start = c.selectionStart(), end = c.selectionEnd();
    // One edit block, so a single undo takes both tags away.  The closing
    // tag goes in first and the opening one last, which leaves the caret
    // just after the opening tag: with nothing selected, between the two
    // tags, ready for the text they are to hold.
    c.beginEditBlock();
    c.setPosition(end);
    c.insertText(close);
    c.setPosition(start);
    c.insertText(open);
    c.endEditBlock();
    text.setTextCursor(c);
  }
  text.setFocus();
  return wrap;
}

bool WrapInHtmlCode(TextControl &text, QWidget *parent, const MarkupOptions &convertOptions) {
  return wrapAfterChooser(text, parent, &convertOptions);
}

namespace {
void applyTagFormat(TextControl &t, int index) {
  const int offset = Host::current().keptValue(QStringLiteral("SubSuperOffset"), 60).toInt();
  static constexpr double kHeadingSizes[4] = {18, 16, 14, 12};
  if (index < 6) {
    applyMarkupAttribute(t, index, offset);
    return;
  }
  t.setFontBold(1);
  t.setFontSize(kHeadingSizes[index - 6]);
}
}  // namespace

namespace {
HtmlMarkupConversion &programConversion() {
  static HtmlMarkupConversion conversion;
  return conversion;
}
}  // namespace

void SetHtmlMarkupConversion(HtmlMarkupConversion conversion) { programConversion() = std::move(conversion); }

bool ConvertHtmlMarkup(TextControl &text, QWidget *parent) {
  if (programConversion()) return programConversion()(text, parent);
  if (text.selLength() == 0) {
    msgBox(QStringLiteral("No text selected!"), mb::OkOnly | mb::Exclamation, QString(), parent);
    return false;
  }
  if (msgBox(QStringLiteral("Convert HTML codes to formatting attributes?"), mb::YesNo | mb::Question, QString(),
             parent) != mb::Yes)
    return false;
  const TrackChangesPause untracked(text);
  const int start = text.selStart();
  int end = start + text.selLength();
  bool changed = false;
  for (int index = 0; index < kHtmlTagPairs; ++index) {
    const auto [open, close] = htmlTagPair(index);
    int from = start;
    for (;;) {
      // Found places go to the control's selection, where a character beyond
      // the basic plane is one position, not the two of its string: the
      // search buffer's form has one byte for each position, and the codes
      // stand in it as in the text.
      const QString all = QString::fromLatin1(toAnsi(text.text()));
      const qsizetype p = all.indexOf(open, from, Qt::CaseInsensitive);
      if (p < 0 || p + open.size() > end) break;
      const qsizetype q = all.indexOf(close, p + open.size(), Qt::CaseInsensitive);
      if (q < 0 || q + close.size() > end) break;
      // The closing tag first, so the opening one stays where it was found.
      text.setSelStart(int(q));
      text.setSelLength(int(close.size()));
      text.setSelText(QString());
      text.setSelStart(int(p));
      text.setSelLength(int(open.size()));
      text.setSelText(QString());
      end -= int(open.size() + close.size());
      text.setSelStart(int(p));
      text.setSelLength(int(q - p - open.size()));
      applyTagFormat(text, index);
      from = int(q - open.size());
      changed = true;
    }
  }
  text.setSelStart(start);
  text.setSelLength(end - start);
  text.setFocus();
  return changed;
}

}  // namespace vh
