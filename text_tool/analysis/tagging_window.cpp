#include "text_tool/analysis/tagging_window.h"
#include "text_tool/analysis/tagging_window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {

QLabel *figureLabel(QWidget *parent, const char *name) {
  auto *l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace

// --- frmTagConfirm -----------------------------------------------------------

frmTagConfirm::frmTagConfirm(const TaggingOccurrence &occurrence, const QString &currentTag, const QStringList &tags,
                             QWidget *parent)
    : QDialog(parent), tags_(tags), matchOffset_(occurrence.context.matchOffset), matchLength_(occurrence.length) {
  setObjectName(QStringLiteral("frmTagConfirm"));
  setWindowTitle(QStringLiteral("Please confirm..."));
  auto *layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Current context (can be edited)"), this), 0, 0, 1, 4);
  // The box holds the context as the text does, paragraph ends CR LF, so
  // the occurrence is found at its place and an edited context goes back
  // with the line ends it came with.
  txtContext = new TextControl(this);
  txtContext->setObjectName(QStringLiteral("txtContext"));
  txtContext->setText(occurrence.contextText);
  layout->addWidget(txtContext, 1, 0, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Match for input form"), this), 2, 0);
  txtMatch = new QLineEdit(occurrence.match, this);
  txtMatch->setObjectName(QStringLiteral("txtMatch"));
  txtMatch->setReadOnly(true);
  layout->addWidget(txtMatch, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("Current tag"), this), 2, 2);
  txtThisTag = new QLineEdit(currentTag, this);
  txtThisTag->setObjectName(QStringLiteral("txtThisTag"));
  txtThisTag->setReadOnly(true);
  layout->addWidget(txtThisTag, 2, 3);
  cmdAccept = taggingButton(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdReject = taggingButton(this, "cmdReject", QStringLiteral("&Reject"));
  cmdSaveLine = taggingButton(this, "cmdSaveLine", QStringLiteral("&Save context back to text"));
  cmdCancel = taggingButton(this, "cmdCancel", QStringLiteral("&Cancel tagging operation"));
  layout->addWidget(cmdAccept, 3, 0);
  layout->addWidget(cmdReject, 3, 1);
  layout->addWidget(cmdSaveLine, 3, 2);
  layout->addWidget(cmdCancel, 3, 3);
  layout->addWidget(new QLabel(QStringLiteral("Select from list"), this), 4, 0);
  cmdGetFromList = taggingButton(this, "cmdGetFromList", QStringLiteral("..."));
  layout->addWidget(cmdGetFromList, 4, 1);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *frameLayout = new QGridLayout(Frame1);
  lstCustomList = new QListWidget(Frame1);
  lstCustomList->setObjectName(QStringLiteral("lstCustomList"));
  frameLayout->addWidget(lstCustomList, 0, 0, 1, 2);
  cmdListAccept = taggingButton(Frame1, "cmdListAccept", QStringLiteral("Acc&ept"));
  cmdListReject = taggingButton(Frame1, "cmdListReject", QStringLiteral("Rejec&t"));
  frameLayout->addWidget(cmdListAccept, 1, 0);
  frameLayout->addWidget(cmdListReject, 1, 1);
  Frame1->hide();
  layout->addWidget(Frame1, 5, 0, 1, 4);
  cmdSaveLine->setEnabled(false);
  // Until a button answers, the window counts as closed another way.
  answer.result = TagAnswer::Closed;
  selectMatch();

  connect(txtContext, &TextControl::Change, this, [this] { cmdSaveLine->setEnabled(txtContext->textLength() > 0); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    answer.result = TagAnswer::Accept;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, [this] {
    answer.result = TagAnswer::Reject;
    counted = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    answer.result = TagAnswer::Cancel;
    accept();
  });
  connect(cmdSaveLine, &QPushButton::clicked, this, [this] {
    answer.result = TagAnswer::SaveContext;
    answer.editedContext = txtContext->text();
    accept();
  });
  connect(cmdGetFromList, &QPushButton::clicked, this, [this] {
    lstCustomList->clear();
    lstCustomList->addItems(tags_);
    Frame1->show();
  });
  connect(cmdListAccept, &QPushButton::clicked, this, [this] { listAccept(); });
  connect(lstCustomList, &QListWidget::itemDoubleClicked, this, [this] { listAccept(); });
  connect(cmdListReject, &QPushButton::clicked, this, [this] { Frame1->hide(); });
  resize(640, 360);
}

void frmTagConfirm::listAccept() {
  // The entry the user selected: the list's current entry (the first, once
  // the list has the focus) is no choice while it is not selected.
  if (const QList<QListWidgetItem *> chosen = lstCustomList->selectedItems(); !chosen.isEmpty())
    answer.chosenTag = chosen.first()->text();
  Frame1->hide();
  answer.result = TagAnswer::Accept;
  accept();
}

void frmTagConfirm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  selectMatch();
}

void frmTagConfirm::selectMatch() { selectStringRange(txtContext, matchOffset_, matchLength_); }

// --- frmTagging --------------------------------------------------------------

frmTagging::frmTagging(Workbench &wb, qsizetype startPosition, QWidget *parent)
    : QDialog(parent), wb_(wb), startPosition_(startPosition) {
  setObjectName(QStringLiteral("frmTagging"));
  setWindowTitle(QStringLiteral("Interactive tagging of text(s)"));
  auto *layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Tag to be used for forms"), this), 0, 0);
  txtCurrentTag = new QLineEdit(wb_.settings.text(line::StoredTag), this);
  txtCurrentTag->setObjectName(QStringLiteral("txtCurrentTag"));
  layout->addWidget(txtCurrentTag, 1, 0);

  layout->addWidget(new QLabel(QStringLiteral("Words to tag"), this), 2, 0);
  lstInputForms = new QListWidget(this);
  lstInputForms->setObjectName(QStringLiteral("lstInputForms"));
  lstInputForms->installEventFilter(this);
  layout->addWidget(lstInputForms, 3, 0, 4, 1);
  layout->addWidget(new QLabel(QStringLiteral("Sub-list from words to tag"), this), 2, 1);
  lstSubList = new QListWidget(this);
  lstSubList->setObjectName(QStringLiteral("lstSubList"));
  layout->addWidget(lstSubList, 3, 1, 4, 1);
  layout->addWidget(new QLabel(QStringLiteral("Tags to use"), this), 2, 2);
  lstTagList = new QListWidget(this);
  lstTagList->setObjectName(QStringLiteral("lstTagList"));
  layout->addWidget(lstTagList, 3, 2, 4, 1);
  connect(lstTagList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtCurrentTag->setText(item->text()); });

  layout->addWidget(new QLabel(QStringLiteral("List of words"), this), 7, 0);
  txtInputForms = new QLineEdit(this);
  txtInputForms->setObjectName(QStringLiteral("txtInputForms"));
  txtInputForms->setReadOnly(true);
  layout->addWidget(txtInputForms, 8, 0);
  layout->addWidget(new QLabel(QStringLiteral("List of tags"), this), 7, 2);
  txtTagList = new QLineEdit(this);
  txtTagList->setObjectName(QStringLiteral("txtTagList"));
  txtTagList->setReadOnly(true);
  layout->addWidget(txtTagList, 8, 2);

  auto *modes = new QGroupBox(this);
  auto *modesLayout = new QGridLayout(modes);
  frm1Option1 = new QRadioButton(QStringLiteral("Automatic"), modes);
  frm1Option1->setObjectName(QStringLiteral("frm1Option1"));
  frm1Option2 = new QRadioButton(QStringLiteral("Manual"), modes);
  frm1Option2->setObjectName(QStringLiteral("frm1Option2"));
  modesLayout->addWidget(frm1Option1, 0, 0);
  modesLayout->addWidget(frm1Option2, 1, 0);
  auto *kinds = new QGroupBox(this);
  auto *kindsLayout = new QGridLayout(kinds);
  frm2Option1 = new QRadioButton(QStringLiteral("Words"), kinds);
  frm2Option1->setObjectName(QStringLiteral("frm2Option1"));
  frm2Option2 = new QRadioButton(QStringLiteral("Strings"), kinds);
  frm2Option2->setObjectName(QStringLiteral("frm2Option2"));
  kindsLayout->addWidget(frm2Option1, 0, 0);
  kindsLayout->addWidget(frm2Option2, 1, 0);
  layout->addWidget(modes, 9, 0);
  layout->addWidget(kinds, 9, 1);
  Check1 = new QCheckBox(QStringLiteral("Case-sensitive search"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  chkUseTagColour = new QCheckBox(QStringLiteral("Use colouring for tag"), this);
  chkUseTagColour->setObjectName(QStringLiteral("chkUseTagColour"));
  lblTagColour = figureLabel(this, "lblTagColour");
  lblTagColour->setAutoFillBackground(true);
  lblTagColour->setMinimumSize(24, 16);
  auto *options = new QGridLayout;
  options->addWidget(Check1, 0, 0, 1, 2);
  options->addWidget(chkUseTagColour, 1, 0);
  options->addWidget(lblTagColour, 1, 1);
  layout->addLayout(options, 9, 2);

  auto *figures = new QGroupBox(this);
  auto *figuresLayout = new QGridLayout(figures);
  lblCharacters = figureLabel(figures, "lblCharacters");
  lblLines = figureLabel(figures, "lblLines");
  lblWords = figureLabel(figures, "lblWords");
  lblPosition = figureLabel(figures, "lblPosition");
  int row = 0;
  for (auto [caption, label] : {std::pair{"No. of Characters", lblCharacters}, std::pair{"Lines / Paragraphs", lblLines},
                                std::pair{"Words ", lblWords}, std::pair{"Current Position", lblPosition}}) {
    figuresLayout->addWidget(new QLabel(QLatin1String(caption), figures), row, 0);
    figuresLayout->addWidget(label, row++, 1);
  }
  layout->addWidget(figures, 0, 1, 2, 2);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setPlainText(QStringLiteral(
      "To tag words/forms in the current text, you first select (get from disk) a set of words/forms "
      "to fill the list \"Words to tag\", then get a list for \"Tags to use\". Check the words to be assigned "
      "to a tag and enter them in the sub-list with the button \"Import checked forms\". Choose the tag (it is "
      "shown in the top-left corner; double click on a tag in the list) and click \"Start\"."));
  layout->addWidget(Text1, 10, 0, 1, 3);

  cmdGetInputForms = taggingButton(this, "cmdGetInputForms", QStringLiteral("&Get list of words"));
  cmdGetList = taggingButton(this, "cmdGetList", QStringLiteral("Get list of &tags"));
  cmdImportForms = taggingButton(this, "cmdImportForms", QStringLiteral("&Import checked items"));
  cmdGetTagColour = taggingButton(this, "cmdGetTagColour", QStringLiteral("&Colour"));
  cmdStart = taggingButton(this, "cmdStart", QStringLiteral("&Start"));
  cmdStop = taggingButton(this, "cmdStop", QStringLiteral("&Stop"));
  cmdHelp = taggingButton(this, "cmdHelp", QStringLiteral("&Help"));
  cmdExit = taggingButton(this, "cmdExit", QStringLiteral("E&xit"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdGetInputForms, cmdGetList, cmdImportForms, cmdGetTagColour, cmdStart, cmdStop, cmdHelp, cmdExit})
    buttons->addWidget(b);
  layout->addLayout(buttons, 11, 0, 1, 3);

  connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
  connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
  connect(cmdGetInputForms, &QPushButton::clicked, this, [this] { ChooseWordListFile(); });
  connect(cmdGetList, &QPushButton::clicked, this, [this] { ChooseTagListFile(); });
  connect(cmdImportForms, &QPushButton::clicked, this, [this] { cmdImportForms_Click(); });
  connect(cmdGetTagColour, &QPushButton::clicked, this, [this] { cmdGetTagColour_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(Check1, &QCheckBox::toggled, this,
          [this](bool on) { wb_.settings.set(line::SearchCompare, on ? 0 : 1); });
  connect(frm1Option1, &QRadioButton::toggled, this, [this](bool on) { wb_.settings.set(line::TaggingMode, on ? 1 : 0); });
  connect(frm2Option1, &QRadioButton::toggled, this, [this](bool on) { wb_.settings.set(line::TagInputKind, on ? 1 : 0); });
  connect(chkUseTagColour, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::UseTagColour, on ? 1 : 0); });

  // The load.
  const bool automatic = wb_.settings.number(line::TaggingMode) == 1;
  const bool words = wb_.settings.number(line::TagInputKind) == 1;
  (automatic ? frm1Option1 : frm1Option2)->setChecked(true);
  (words ? frm2Option1 : frm2Option2)->setChecked(true);
  chkUseTagColour->setChecked(wb_.settings.number(line::UseTagColour) == 1);
  if (wb_.settings.text(line::TagListFile).isEmpty()) ChooseTagListFile();
  if (wb_.settings.text(line::TagWordListFile).isEmpty()) ChooseWordListFile();
  Check1->setChecked(wb_.settings.number(line::SearchCompare) == 0);
  cmdStop->hide();
  LoadTagList();
  LoadWordList();
  ShowTextStatistics();
  if (lstTagList->count() > 0) txtCurrentTag->setText(lstTagList->item(0)->text());
  txtTagList->setText(wb_.settings.text(line::TagListFile));
  txtInputForms->setText(wb_.settings.text(line::TagWordListFile));
  showTagColour();
  resize(900, 640);
}

void frmTagging::showTagColour() { showColourSwatch(lblTagColour, long(wb_.settings.number(line::TagColour))); }

void frmTagging::ShowTextStatistics() {
  DocumentWindow *doc = wb_.activeDocument();
  if (doc && doc->rtfRichTextBox1) {
    const QString text = doc->rtfRichTextBox1->text();
    if (text.size() > 1) {
      // The line of the last character, counted from 0.
      const qsizetype lines = QStringView(text).chopped(1).count(QLatin1Char('\n'));
      lblCharacters->setText(formatNumber(double(text.size()), QStringLiteral("###,###,###")));
      lblLines->setText(formatNumber(double(lines), QStringLiteral("###,###,###")));
      lblWords->setText(formatNumber(double(taggingWordCount(text)), QStringLiteral("###,###,###")));
    }
  }
  lblPosition->setText(formatNumber(double(startPosition_ + 1), QStringLiteral("###,###,###")));
}

QString frmTagging::chooseListFile(const QString &title) {
  const QString folder = QDir::currentPath();
  wb_.DialogKind = dialogkind::ListFileToo;
  wb_.FilePattern = kListWindowsPattern;
  wb_.SaveMode = 0;
  if (!title.isEmpty()) wb_.DialogTitle = title;
  wb_.ChooseFiles(1);
  QDir::setCurrent(folder);
  return Host::current().DialogResult == 1 && wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
}

void frmTagging::ChooseWordListFile() {
  const QString path = chooseListFile(QStringLiteral("Select file with input forms"));
  if (path.isEmpty()) return;
  wb_.settings.set(line::TagWordListFile, path);
  LoadWordList();
  txtInputForms->setText(QFileInfo(path).fileName());
}

void frmTagging::ChooseTagListFile() {
  const QString path = chooseListFile(QString());
  if (path.isEmpty()) return;
  wb_.settings.set(line::TagListFile, path);
  LoadTagList();
  txtTagList->setText(QFileInfo(path).fileName());
}

void frmTagging::showNotAList(const QString &path) {
  msgBox(notATextListText(path), mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmTagging::LoadWordList() {
  bool found = false, notAList = false;
  const QString path = wb_.settings.text(line::TagWordListFile);
  const QStringList items = readTaggingList(path, true, &found, &notAList);
  if (notAList) showNotAList(path);
  if (!found) return;
  lstInputForms->clear();
  for (const QString &s : items) {
    auto *item = new QListWidgetItem(s, lstInputForms);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void frmTagging::LoadTagList() {
  bool found = false, notAList = false;
  const QString path = wb_.settings.text(line::TagListFile);
  const QStringList items = readTaggingList(path, false, &found, &notAList);
  if (notAList) showNotAList(path);
  if (!found) return;
  lstTagList->clear();
  lstTagList->addItems(items);
}

void frmTagging::CheckAllWords() {
  for (int i = 0; i < lstInputForms->count(); ++i) lstInputForms->item(i)->setCheckState(Qt::Checked);
}

void frmTagging::UncheckAllWords() {
  int n = 0;
  for (int i = 0; i < lstInputForms->count(); ++i)
    if (lstInputForms->item(i)->checkState() == Qt::Checked) ++n;
  if (n == 0) return;
  if (msgBox(QStringLiteral("Remove checks for [ %1 ] items?").arg(n), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  for (int i = 0; i < lstInputForms->count(); ++i) lstInputForms->item(i)->setCheckState(Qt::Unchecked);
}

void frmTagging::cmdImportForms_Click() {
  lstSubList->clear();
  for (int i = 0; i < lstInputForms->count(); ++i)
    if (lstInputForms->item(i)->checkState() == Qt::Checked) lstSubList->addItem(lstInputForms->item(i)->text());
}

void frmTagging::cmdGetTagColour_Click() {
  long colour = long(wb_.settings.number(line::TagColour));
  if (!ChooseColourSetting(this, true, colour)) return;
  wb_.settings.set(line::TagColour, qint64(colour));
  showTagColour();
}

void frmTagging::cmdHelp_Click() { showTaggingAdvice(this); }

void frmTagging::cmdStop_Click() {
  if (!running_) return;
  stopRequested_ = true;
  QApplication::beep();
  msgBox(QStringLiteral("User cancelled tagging operation !"), mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmTagging::cmdStart_Click() {
  if (running_) return;
  if (lstSubList->count() == 0) {
    msgBox(QStringLiteral("There must be at least one one item in the sub-list on left !"), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  if (txtCurrentTag->text().isEmpty()) {
    msgBox(QStringLiteral("You must select a tag to use; double click on item in tag list !"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Start tagging now ?\r\n"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  QStringList forms;
  for (int i = 0; i < lstSubList->count(); ++i) forms << lstSubList->item(i)->text();
  QStringList tags;
  for (int i = 0; i < lstTagList->count(); ++i) tags << lstTagList->item(i)->text();

  TaggingOptions options;
  options.automatic = frm1Option1->isChecked();
  options.words = frm2Option1->isChecked();
  options.ignoreCase = wb_.settings.number(line::SearchCompare) == 1;
  options.tag = txtCurrentTag->text();
  // The run counts in string indices, the caret in control positions: a
  // character beyond the Basic Multilingual Plane is two of the one, one of
  // the other.
  if (DocumentWindow *doc = wb_.activeDocument())
    options.startPosition = StringPositions(doc->rtfRichTextBox1->text()).index(int(startPosition_));
  else
    options.startPosition = startPosition_;
  const bool colour = chkUseTagColour->isChecked();
  const long tagColour = long(wb_.settings.number(line::TagColour));

  running_ = true;
  stopRequested_ = false;
  cmdStop->setText(QStringLiteral("Escape = Stop"));
  cmdStop->show();
  cmdStart->hide();
  QApplication::processEvents();

  // The active text is looked up at every step: a closed window ends the
  // run instead of being written to.
  const auto box = [this]() -> TextControl * {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->rtfRichTextBox1 : nullptr;
  };
  TaggingYield yield;
  // One undo takes the whole run back, however many tags it wrote.
  TextControl *const started = box();
  std::optional<UndoStepRun> undo;
  if (started) undo.emplace(*started);
  const auto edit = [&](TextControl *t, const std::function<void()> &change) {
    if (t == started && undo) undo->edit(change);
    else change();
  };
  // The confirmation window has the focus: the occurrence it asks about
  // must be seen selected in the text all the same.
  const ShownSelection shown(!options.automatic ? box() : nullptr);
  TaggingHooks hooks;
  hooks.text = [&] {
    TextControl *t = box();
    return t ? t->text() : QString();
  };
  hooks.insertTag = [&](qsizetype at, const QString &tag) {
    TextControl *t = box();
    if (!t) return;
    edit(t, [&] {
      const int position = selectStringRange(t, at, 0);
      t->setSelText(tag);
      if (colour) {
        t->setSelStart(position);
        t->setSelLength(controlLength(tag));
        t->setForeColor(tagColour);
        t->setSelLength(0);
      }
    });
    wb_.MarkTextAltered(wb_.activeDocument());
  };
  hooks.insertMany = [&](const QList<qsizetype> &places, const QString &tag) {
    TextControl *t = box();
    if (!t) return;
    // The places are string indices of the live text.
    const QString live = t->text();
    QList<std::pair<qsizetype, qsizetype>> ranges;
    ranges.reserve(places.size());
    for (const qsizetype at : places) ranges.append({at, 0});
    edit(t, [&] {
      putAtStringRanges(t, live, ranges, tag, colour, tagColour);
      // The caret as each tag on its own leaves it: behind the last one.
      t->setSelLength(0);
    });
    wb_.MarkTextAltered(wb_.activeDocument());
  };
  hooks.flowEdges = [&] {
    TextControl *t = box();
    return t ? lineEndsAtFlowEdges(*t->document(), t->text()) : std::vector<qsizetype>();
  };
  hooks.replace = [&](qsizetype start, qsizetype length, const QString &with) {
    TextControl *t = box();
    if (!t) return;
    edit(t, [&] {
      selectStringRange(t, start, length);
      t->setSelText(with);
    });
    wb_.MarkTextAltered(wb_.activeDocument());
  };
  hooks.confirm = [&](const TaggingOccurrence &o) {
    if (TextControl *t = box()) selectStringRange(t, o.start, o.length);
    frmTagConfirm confirm(o, options.tag, tags, this);
    confirm.run();
    if (confirm.answer.result == TagAnswer::Cancel) {
      QApplication::beep();
      stopRequested_ = true;
    }
    return confirm.answer;
  };
  hooks.stopRequested = [&] {
    yield();
    return stopRequested_ || !box();
  };
  const TaggingCounts counts = runTagging(forms, options, hooks);
  running_ = false;
  cmdStop->hide();
  cmdStart->show();
  frmShowText::showModal(QStringLiteral("Tagging"), taggingReport(options.automatic, options.words, counts), this);
}

bool frmTagging::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstInputForms && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
      if (key->modifiers() & Qt::ShiftModifier) UncheckAllWords();
      else CheckAllWords();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTagging::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && running_) {
    cmdStop_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// A close while a run lasts stops the run first; the window goes after.
void frmTagging::closeEvent(QCloseEvent *event) {
  if (running_) {
    stopRequested_ = true;
    event->ignore();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QDialog::closeEvent(event);
}

void frmTagging::reject() {
  if (running_) {
    cmdStop_Click();
    return;
  }
  QDialog::reject();
}

}  // namespace vh::workbench

#include "moc_tagging_window.cpp"
