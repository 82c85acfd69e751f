#include "word_processor/editing_aids/ascii_to_unicode.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

QList<SymbolReplacement> readSymbolReplacements(const QTextDocument *list) {
  QList<SymbolReplacement> out;
  bool first = true;
  for (QTextBlock b = list->begin(); b.isValid(); b = b.next(), first = false) {
    const QString line = b.text();
    const int findLength = line.size() >= 2 && line.at(0).isHighSurrogate() ? 2 : 1;
    // The walk ends at the first line that is no pair: an empty one, a later
    // one whose second character is no tab (the first line's is not
    // looked at), or one without a replacement.
    if (line.isEmpty() || line.size() < findLength + 2) break;
    if (!first && line.at(findLength) != QLatin1Char('\t')) break;
    // The replacement is the one character after the tab, with its format;
    // whatever follows it on the line is not part of the pair.
    const int from = findLength + 1;
    const int replacementLength = line.at(from).isHighSurrogate() && from + 1 < line.size() ? 2 : 1;
    QTextCursor c(const_cast<QTextDocument *>(list));
    c.setPosition(b.position() + from);
    c.setPosition(b.position() + from + replacementLength, QTextCursor::KeepAnchor);
    out.append({line.left(findLength), c.selection()});
  }
  return out;
}

static QString familyAt(const QTextDocument *doc, const QTextCursor &c) {
  const QTextCharFormat f = c.charFormat();
  if (f.hasProperty(QTextFormat::FontFamilies) || f.hasProperty(QTextFormat::FontFamily)) return f.font().family();
  return doc->defaultFont().family();
}

int runSymbolReplacements(QTextDocument *doc, const QList<SymbolReplacement> &pairs, const QString &findFont,
                          const std::function<bool()> &stop, const std::function<void(int)> &progress) {
  int count = 0;
  for (const SymbolReplacement &pair : pairs) {
    int from = 0;
    for (;;) {
      if (stop && stop()) return count;
      QTextCursor c = doc->find(pair.find, from, QTextDocument::FindCaseSensitively);
      if (c.isNull()) break;
      from = c.selectionEnd();
      if (familyAt(doc, c).compare(findFont, Qt::CaseInsensitive) != 0) continue;
      c.insertFragment(pair.replacement);
      from = c.position();
      ++count;
      if (progress) progress(count);
    }
  }
  return count;
}

frmAsciiToUnicode::frmAsciiToUnicode(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmAsciiToUnicode"));
  ScribeSettings &s = G().settings;
  auto *grid = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  auto item = [this, bar](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  };
  item("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  item("mnuHalt", QStringLiteral("&Halt"), [this] { cmdStop_Click(); });
  item("mnuOpenFile", QStringLiteral("&Open file"), [this] { cmdGetFile_Click(); });
  item("mnuSave", QStringLiteral("&Save"), [this] { cmdSaveFile_Click(); });
  item("mnuInfo", QStringLiteral("&Info"), [this] { mnuInfo_Click(); });
  item("mnuLeftFont", QStringLiteral("&Left font"), [this] { cmdGetFont_Click(); });
  item("mnuRightFont", QStringLiteral("&Right font"), [this] { cmdReplaceFont_Click(); });
  item("mnuProceed", QStringLiteral("&Proceed"), [this] { cmdProceed_Click(); });
  lblFindFont = objectNamed(new QLabel(s.text(line::FindFont), this), "lblFindFont");
  lblReplaceFont = objectNamed(new QLabel(s.text(line::ReplaceFont), this), "lblReplaceFont");
  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  grid->addWidget(new QLabel(QStringLiteral("Font of find string"), this), 0, 0);
  grid->addWidget(lblFindFont, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Replacements"), this), 0, 2, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("Font of replace string"), this), 1, 0);
  grid->addWidget(lblReplaceFont, 1, 1);
  grid->addWidget(lblFinds, 1, 2, Qt::AlignRight);
  auto *frame = objectNamed(new QWidget(this), "Frame1");
  auto *frameLayout = new QHBoxLayout(frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  lblLeftMargin = objectNamed(new QLabel(frame), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(12);
  ReplacementList = objectNamed(new TextControl(frame), "ReplacementList");
  frameLayout->addWidget(lblLeftMargin);
  frameLayout->addWidget(ReplacementList, 1);
  grid->addWidget(frame, 2, 0, 1, 3);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(1, 1);
  auto *buttons = new QHBoxLayout;
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdStop = objectNamed(new QPushButton(QStringLiteral("&Halt"), this), "cmdStop");
  buttons->addWidget(cmdClose);
  buttons->addStretch(1);
  buttons->addWidget(cmdStop);
  grid->addLayout(buttons, 3, 0, 1, 3);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdStop, &QPushButton::clicked, this, &frmAsciiToUnicode::cmdStop_Click);
  cmdStop->setEnabled(false);
  setMinimumSize(twipsToPixels(6360), twipsToPixels(6200));
  ApplyUserFontToControls(this, 0);
  const TwipsRect saved{int(s.number(line::ReplacementLeft)), int(s.number(line::ReplacementTop)),
                        int(s.number(line::ReplacementWidth)), int(s.number(line::ReplacementHeight))};
  if (saved.width > 0 && saved.height > 0) {
    applyPlacement(this, saved);
    if (G().frame) FitFormIntoWorkArea(G().frame->frameWidget(), this);
  } else {
    resize(twipsToPixels(7200), twipsToPixels(6800));
  }
  LoadReplacementList();
  ApplyWindowStyle(this);
}

void frmAsciiToUnicode::showModal(TextControl *target, QWidget *parent) {
  frmAsciiToUnicode w(target, parent);
  w.Form_Activate();
  runModal(w);
}

void frmAsciiToUnicode::Form_Activate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  StopFlag = 0;
}

void frmAsciiToUnicode::showListCaption() {
  setWindowTitle(QStringLiteral("File: ") + QFileInfo(G().settings.text(line::ReplacementListPath)).fileName());
}

void frmAsciiToUnicode::LoadReplacementList() {
  const QString path = G().settings.text(line::ReplacementListPath);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  if (ReplacementList->load(path, TextFormatFromExtension(path))) {
    ReplacementList->setDataChanged(false);
    showListCaption();
  }
}

void frmAsciiToUnicode::SaveReplacementList() {
  const QString path = G().settings.text(line::ReplacementListPath);
  if (path.isEmpty()) return;
  if (!SaveControlOrReport(*ReplacementList, path, TextFormatFromExtension(path))) return;
  showListCaption();
}

static const QString kReplacementListPattern = QStringLiteral("*.rtf;*.doc;*.docx");

void frmAsciiToUnicode::cmdGetFile_Click() {
  const QString folder = QDir::currentPath();
  ScribeSettings &s = G().settings;
  const QString chosen = PickFileFromTree(this, QStringLiteral("Get list of replacements"), kReplacementListPattern,
                                          s.text(line::ReplacementListPath), false);
  QDir::setCurrent(folder);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  s.set(line::ReplacementListPath, chosen);
  LoadReplacementList();
}

void frmAsciiToUnicode::cmdSaveFile_Click() {
  const QString folder = QDir::currentPath();
  ScribeSettings &s = G().settings;
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save list of replacements"), kReplacementListPattern,
                                          s.text(line::ReplacementListPath), true);
  QDir::setCurrent(folder);
  if (chosen.isEmpty()) return;
  s.set(line::ReplacementListPath, chosen);
  SaveReplacementList();
}

// The font dialog on the font of a setting; a chosen name is kept and shown.
static void chooseFontOfSetting(QWidget *owner, int settingLine, QLabel *label) {
  const std::optional<QFont> f = ChooseFont(owner, QFont(G().settings.text(settingLine)));
  if (!f || f->family().isEmpty()) return;
  G().settings.set(settingLine, f->family());
  label->setText(f->family());
}

void frmAsciiToUnicode::cmdGetFont_Click() { chooseFontOfSetting(this, line::FindFont, lblFindFont); }
void frmAsciiToUnicode::cmdReplaceFont_Click() { chooseFontOfSetting(this, line::ReplaceFont, lblReplaceFont); }

void frmAsciiToUnicode::mnuInfo_Click() {
  const QString path = G().settings.text(line::ReplacementListPath);
  const QFileInfo f(path);
  const QString text = QStringLiteral("Current \"List of Replacemnets\" file:\r\n\r\nFile:  ") + f.fileName() +
                       QStringLiteral("\r\n\r\nFolder:  ") + QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/')) +
                       QStringLiteral("\r\n\r\nEdit this file now ?");
  if (msgBox(text, mb::YesNo | mb::Information) == mb::Yes) RunTextEditor(path);
}

void frmAsciiToUnicode::cmdStop_Click() { StopFlag = 1; }

void frmAsciiToUnicode::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Busy == 0) StopFlag = 0;
  QDialog::changeEvent(event);
}

void frmAsciiToUnicode::cmdProceed_Click() {
  if (!target_ || Busy == 1) return;
  if (msgBox(QStringLiteral("Begin replacements now?"), mb::YesNo | mb::Question) != mb::Yes) return;
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  Busy = 1;
  const QList<SymbolReplacement> pairs = readSymbolReplacements(ReplacementList->document());
  const int count = runSymbolReplacements(
      target_->document(), pairs, G().settings.text(line::FindFont),
      [this] {
        // Halt is a click away while the text is worked through.
        QCoreApplication::processEvents();
        return StopFlag == 1;
      },
      [this](int n) {
        lblFinds->setText(formatNumber(n, QStringLiteral("###,###")));
      });
  cmdStop->setEnabled(false);
  Busy = 0;
  if (count > 0) {
    ReplacementsMade = 1;
    msgBox(formatNumber(count, QStringLiteral("###,###")) + QStringLiteral(" replacements made in text."),
           mb::OkOnly | mb::Information);
  } else {
    msgBox(QStringLiteral("No finds for symbols in replacement list."), mb::OkOnly | mb::Information);
  }
}

bool frmAsciiToUnicode::refuseWhileBusy() {
  if (Busy != 1) return false;
  msgBox(QStringLiteral("Still working. Click on \"Halt\" to stop process."), mb::OkOnly | mb::Exclamation);
  return true;
}

void frmAsciiToUnicode::closeEvent(QCloseEvent *event) {
  if (refuseWhileBusy()) {
    event->ignore();
    return;
  }
  // A window never shown closes without passing done().
  if (!isVisible()) keepOnClosing();
  QDialog::closeEvent(event);
}

void frmAsciiToUnicode::reject() {
  if (Busy == 1) {
    cmdStop_Click();
    return;
  }
  QDialog::reject();
}

void frmAsciiToUnicode::done(int result) {
  // Every way out passes here: the text's altered mark and the place are
  // kept however the window closes, and never in the middle of a run.
  if (refuseWhileBusy()) return;
  keepOnClosing();
  QDialog::done(result);
}

void frmAsciiToUnicode::keepOnClosing() {
  if (ReplacementsMade == 1 && target_) target_->setDataChanged(true);
  ScribeSettings &s = G().settings;
  const TwipsRect place = placementOf(this);
  s.set(line::ReplacementLeft, place.left);
  s.set(line::ReplacementTop, place.top);
  s.set(line::ReplacementWidth, place.width);
  s.set(line::ReplacementHeight, place.height);
}

}  // namespace vh::scribe
