#include "html_editor/document/format_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

FormatMemory &formatMemory() {
  static FormatMemory m;
  return m;
}

namespace {

// Enter or "-" accepts, Esc closes: the list windows' keys.
bool listKey(QEvent *event, QDialog *window, const std::function<void()> &accept) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (key == Qt::Key_Escape) {
    window->reject();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
    accept();
    return true;
  }
  return false;
}

QPushButton *plainButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

// A list window's body: the list over "&Accept" (the default) and
// "&Cancel"; a double click and the window's keys accept.
void listOverButtons(QDialog *w, QListWidget *list, QPushButton *&accept, QPushButton *&cancel,
                     const std::function<void()> &onAccept) {
  accept = plainButton(w, "cmdAccept", QStringLiteral("&Accept"));
  cancel = plainButton(w, "cmdCancel", QStringLiteral("&Cancel"));
  accept->setDefault(true);
  auto *layout = new QVBoxLayout(w);
  layout->addWidget(list);
  auto *row = new QHBoxLayout;
  row->addWidget(accept);
  row->addWidget(cancel);
  layout->addLayout(row);
  list->installEventFilter(w);
  QObject::connect(list, &QListWidget::itemDoubleClicked, w, [onAccept] { onAccept(); });
  QObject::connect(accept, &QPushButton::clicked, w, [onAccept] { onAccept(); });
}

}  // namespace

// --- Type of indent -----------------------------------------------------------------------

frmIndent::frmIndent(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmIndent"));
  setWindowTitle(QStringLiteral("Type of indent"));
  static const char *const captions[] = {"Circle",      "Bullet",          "Square",
                                         "Capital letters", "Small letters", "Large roman numerals",
                                         "Small roman numerals", "Arabic numerals", "No mark"};
  auto *marks = new QGroupBox(this);
  auto *column = new QVBoxLayout(marks);
  for (int i = 0; i < 9; ++i) {
    Option[size_t(i)] = new QRadioButton(QLatin1String(captions[i]), marks);
    Option[size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    column->addWidget(Option[size_t(i)]);
  }
  Option[size_t(qBound(1, formatMemory().indentOption, 9) - 1)]->setChecked(true);
  txtNoOfItems = objectNamed(new QLineEdit(QStringLiteral("1"), this), "txtNoOfItems");
  cmdAccept = plainButton(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdCancel = plainButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdHelp = plainButton(this, "cmdHelp", QStringLiteral("&Quick help"));
  cmdAccept->setDefault(true);
  auto *layout = new QGridLayout(this);
  layout->addWidget(marks, 0, 0, 4, 1);
  layout->addWidget(new QLabel(QStringLiteral("No. of items in list"), this), 0, 1);
  layout->addWidget(txtNoOfItems, 1, 1);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdAccept, cmdCancel, cmdHelp}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons, 2, 1);
  connect(cmdAccept, &QPushButton::clicked, this, &frmIndent::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The quick help of this window is topic 2 of the help file.
  connect(cmdHelp, &QPushButton::clicked, this, [this] { tools::showQuickHelp(2, this); });
  tools::centre(this);
}

void frmIndent::showModal(Pagewright &g, QWidget *parent) {
  frmIndent w(g, parent);
  runModal(w);
}

void frmIndent::Accept() {
  int option = 1;
  for (int i = 0; i < 9; ++i)
    if (Option[size_t(i)]->isChecked()) option = i + 1;
  bool number = false;
  const double typed = txtNoOfItems->text().trimmed().toDouble(&number);
  if (!number || typed < 1 || typed > 256) txtNoOfItems->setText(QStringLiteral("1"));
  const int count = indentItemCount(txtNoOfItems->text());
  formatMemory().indentOption = option;
  ReplaceSourceSelection(g_, indentListHtml(option, count));
  if (mdiDocForm *doc = tools::activeDoc(g_)) doc->rtfText->setDataChanged(true);
  g_.RecolourActiveDocument();
  g_.ShowDocumentAltered();
  accept();
}

// --- Font / paragraph attributes ----------------------------------------------------------

frmWrdAttr::frmWrdAttr(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmWrdAttr"));
  setWindowTitle(QStringLiteral("Font / paragraph attributes"));
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  lstAttr->addItems({QStringLiteral(" Boldface      Alt-B"), QStringLiteral(" Italic        Alt-I"),
                     QStringLiteral(" Underline     Alt-U"), QStringLiteral(" Uppercase     Alt-Right"),
                     QStringLiteral(" Lowercase     Alt-Left"), QStringLiteral(" Superscript   Alt-Up"),
                     QStringLiteral(" Subscript     Alt-Dn"), QStringLiteral(" Normal again  Alt-Home")});
  lstAttr->setFont(QFont(QStringLiteral("Courier New"), 10));
  lstAttr->setCurrentRow(qBound(0, formatMemory().attributeIndex, 7));
  listOverButtons(this, lstAttr, cmdAccept, cmdCancel, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  tools::centre(this);
  lstAttr->setFocus();
}

int frmWrdAttr::choose(Pagewright &g, QWidget *parent) {
  g.DialogResult() = 0;
  frmWrdAttr w(g, parent);
  runModal(w);
  return w.chosen_;
}

void frmWrdAttr::Accept() {
  const int index = qMax(0, lstAttr->currentRow());
  if (g_.ViewMode == view::TextPad) {
    switch (index) {
      case 0: g_.TxtPadToggleBold(); break;
      case 1: g_.TxtPadToggleItalic(); break;
      case 2: g_.TxtPadToggleUnderline(); break;
      case 3: g_.UpperCaseSelection(); break;
      case 4: g_.LowerCaseSelection(); break;
      case 5: g_.TxtPadSuperscript(); break;
      case 6: g_.TxtPadSubscript(); break;
      default: g_.TxtPadResetFormatting(); break;
    }
  }
  formatMemory().attributeIndex = index;
  chosen_ = index;
  g_.DialogResult() = 1;
  accept();
}

bool frmWrdAttr::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstAttr && listKey(event, this, [this] { Accept(); })) return true;
  return QDialog::eventFilter(watched, event);
}

// --- Paragraph spacing --------------------------------------------------------------------

frmParaSpacing::frmParaSpacing(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmParaSpacing"));
  setWindowTitle(QStringLiteral("Paragraph spacing"));
  lstSpacingTop = objectNamed(new QListWidget(this), "lstSpacingTop");
  for (const char *e : {"  0.0", "  0.5", "  1.0", "  1.5", "  2.0", "  3.0", "  4.0", "  5.0", "  6.0", "  7.0", "  8.0"})
    lstSpacingTop->addItem(QLatin1String(e));
  optTop = objectNamed(new QRadioButton(QStringLiteral("&Top"), this), "optTop");
  optBottom = objectNamed(new QRadioButton(QStringLiteral("&Bottom"), this), "optBottom");
  optBoth = objectNamed(new QRadioButton(QStringLiteral("Bot&h"), this), "optBoth");
  const FormatMemory &m = formatMemory();
  (m.spacingWhere == 1 ? optTop : m.spacingWhere == 2 ? optBottom : optBoth)->setChecked(true);
  lstSpacingTop->setCurrentRow(qBound(0, m.spacingIndex, lstSpacingTop->count() - 1));
  cmdAccept = plainButton(this, "cmdOk", QStringLiteral("&Accept"));
  cmdCancel = plainButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdAccept->setDefault(true);
  auto *layout = new QGridLayout(this);
  layout->addWidget(lstSpacingTop, 0, 0, 4, 1);
  layout->addWidget(optTop, 0, 1);
  layout->addWidget(optBottom, 1, 1);
  layout->addWidget(optBoth, 2, 1);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdAccept);
  row->addWidget(cmdCancel);
  layout->addLayout(row, 4, 0, 1, 2);
  lstSpacingTop->installEventFilter(this);
  connect(lstSpacingTop, &QListWidget::itemDoubleClicked, this, &frmParaSpacing::Accept);
  connect(cmdAccept, &QPushButton::clicked, this, &frmParaSpacing::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  tools::centre(this);
  lstSpacingTop->setFocus();
}

std::optional<SpacingChoice> frmParaSpacing::choose(QWidget *parent) {
  frmParaSpacing w(parent);
  runModal(w);
  return w.choice_;
}

void frmParaSpacing::Accept() {
  FormatMemory &m = formatMemory();
  if (optBoth->isChecked()) m.spacingWhere = 0;
  else if (optTop->isChecked()) m.spacingWhere = 1;
  else if (optBottom->isChecked()) m.spacingWhere = 2;
  m.spacingIndex = qMax(0, lstSpacingTop->currentRow());
  choice_ = SpacingChoice{lstSpacingTop->currentItem() ? spacingValue(lstSpacingTop->currentItem()->text()) : 0.0,
                          m.spacingWhere};
  accept();
}

bool frmParaSpacing::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSpacingTop && listKey(event, this, [this] { Accept(); })) return true;
  return QDialog::eventFilter(watched, event);
}

// --- Align text ---------------------------------------------------------------------------

frmAlignTxtPad::frmAlignTxtPad(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmAlignTxtPad"));
  setWindowTitle(QStringLiteral("Align text"));
  lstClient = objectNamed(new QListWidget(this), "lstClient");
  lstClient->addItems({QStringLiteral(" Left align text"), QStringLiteral(" Right align text"),
                       QStringLiteral(" Center text"), QStringLiteral(" Justify text")});
  lstClient->setCurrentRow(0);
  listOverButtons(this, lstClient, cmdAccept, cmdCancel, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    g_.DialogResult() = -1;
    reject();
  });
  tools::centre(this);
  lstClient->setFocus();
}

void frmAlignTxtPad::showModal(Pagewright &g, QWidget *parent) {
  frmAlignTxtPad w(g, parent);
  runModal(w);
}

void frmAlignTxtPad::Accept() {
  if (mdiDocForm *doc = tools::activeDoc(g_)) {
    TextControl *pad = doc->TxtPad;
    pad->setAlignment(qBound(0, lstClient->currentRow(), 3));
    pad->setIndentFL(0);
    pad->setIndentL(0);
    pad->setDataChanged(true);
    g_.ShowDocumentAltered();
  }
  accept();
}

bool frmAlignTxtPad::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && listKey(event, this, [this] { Accept(); })) return true;
  return QDialog::eventFilter(watched, event);
}

// --- The Unicode list ---------------------------------------------------------------------

frmUnicode::frmUnicode(Pagewright &g, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUnicode"));
  setSizeGripEnabled(true);
  menuBar = new QMenuBar(this);
  QAction *insert = menuBar->addAction(QStringLiteral("&Insert"));
  insert->setObjectName(QStringLiteral("mnuInsert"));
  QAction *close = menuBar->addAction(QStringLiteral("&Close"));
  close->setObjectName(QStringLiteral("mnuCancel"));
  connect(insert, &QAction::triggered, this, &frmUnicode::Insert);
  connect(close, &QAction::triggered, this, &QDialog::reject);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Code")});
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(ListView1);
  resize(twipsToPixels(7200), twipsToPixels(6000));
  ApplyUserFontToControls(this, 0);
  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmUnicode::Insert);
  const QString path = QDir(g.programFolder).filePath(QStringLiteral("Unicode.lst"));
  setWindowTitle(QStringLiteral("File: ") + path);
  ReadUnicodeList(path);
  const int kept = formatMemory().unicodeIndex;
  if (kept >= 1 && kept <= ListView1->topLevelItemCount()) ListView1->setCurrentItem(ListView1->topLevelItem(kept - 1));
  else if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  ListView1->setFocus();
}

QString frmUnicode::pick(Pagewright &g, QWidget *parent) {
  frmUnicode w(g, parent);
  runModal(w);
  return w.picked_;
}

void frmUnicode::ReadUnicodeList(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  // A list of characters is the one an editor most often saves in its
  // "Unicode" form: such a list is read by its characters.
  QByteArray bytes;
  QString error;
  const ListFileStatus status =
      readListBytes(path, &bytes, &error, QStringLiteral("This file holds NUL bytes: it is not a list of lines."));
  if (status == ListFileStatus::Missing) {
    ShowCannotLocate(path);
    return;
  }
  if (status != ListFileStatus::Ok) {
    msgBox(error + QStringLiteral("\r\n\r\n") + path, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListView1->clear();
  // The description takes 9/16 of the list, as the window opens.
  ListView1->setColumnWidth(0, (width() - 40) * 9 / 16);
  // The bytes read hold no NUL byte, so they always make a list.
  for (const UnicodeEntry &e : readUnicodeList(bytes).value_or(QList<UnicodeEntry>{}))
    new QTreeWidgetItem(ListView1, {e.description, e.code});
  setWindowTitle(path);
  QApplication::restoreOverrideCursor();
}

void frmUnicode::Insert() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  picked_ = item->text(1);
  formatMemory().unicodeIndex = ListView1->indexOfTopLevelItem(item) + 1;
  accept();
}

bool frmUnicode::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Insert();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Temporary storage --------------------------------------------------------------------

namespace {
QPointer<frmTextBox> &theTextBox() {
  static QPointer<frmTextBox> w;
  return w;
}
}  // namespace

QString &frmTextBox::fileName() {
  static QString name;
  return name;
}

frmTextBox *frmTextBox::current() { return theTextBox().data(); }

frmTextBox::frmTextBox(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmTextBox"));
  setWindowTitle(QStringLiteral("Temporary storage"));
  setAttribute(Qt::WA_DeleteOnClose);
  setSizeGripEnabled(true);
  MyText = objectNamed(new TextControl(this), "MyText");
  cmdExit = plainButton(this, "cmdExit", QStringLiteral("E&xit"));
  cmdLoad = plainButton(this, "cmdLoad", QStringLiteral("&Load"));
  cmdSave = plainButton(this, "cmdSave", QStringLiteral("&Save"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(MyText, 1);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdLoad, cmdSave}) row->addWidget(b);
  row->addStretch();
  layout->addLayout(row);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdLoad, &QPushButton::clicked, this, &frmTextBox::Load);
  connect(cmdSave, &QPushButton::clicked, this, &frmTextBox::Save);
  ApplyUserFontToControls(this, 0);
  setMinimumSize(twipsToPixels(3600), twipsToPixels(3600));
  const TwipsRect kept{int(g.settings.number(line::TempStorageLeft)), int(g.settings.number(line::TempStorageTop)),
                       std::max(3600, int(g.settings.number(line::TempStorageWidth))),
                       std::max(3600, int(g.settings.number(line::TempStorageHeight)))};
  if (g.settings.number(line::TempStorageWidth) > 0) restoreWindowPlacement(this, kept, &g.main());
  else resize(twipsToPixels(7200), twipsToPixels(5400));
}

frmTextBox *frmTextBox::showBeside(Pagewright &g) {
  if (!theTextBox()) theTextBox() = new frmTextBox(g, &g.main());
  frmTextBox *w = theTextBox();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void frmTextBox::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  MyText->setFocus();
}

void frmTextBox::Load() {
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Select file on disk");
  r.filters = dialogFilters(QStringLiteral("Text files (*.txt)|*.txt;*.asc|All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return;
  const bool rich = chosen->toUpper().endsWith(QStringLiteral("RTF"));
  // A file that cannot be read leaves the box as it was (the control says why).
  if (!MyText->load(*chosen, rich ? textformat::Rtf : textformat::Plain)) return;
  fileName() = *chosen;
  setWindowTitle(*chosen);
  // Binary data, mixed line ends the box evens out, pictures or characters
  // the rich-text reader dropped, plain text under a rich-text name:
  // written back, the file would lose them.
  unexact_ = LoadedFileLoss(*MyText, *chosen, rich ? textformat::Rtf : textformat::Plain, false, true).isEmpty()
                 ? QString()
                 : QFileInfo(*chosen).absoluteFilePath();
}

bool frmTextBox::Save() {
  FileDialogRequest r;
  r.kind = FileDialogRequest::Save;
  r.title = QStringLiteral("Save data to disk");
  r.fileName = fileName();
  if (!fileName().isEmpty()) r.initialFolder = QFileInfo(fileName()).absolutePath();
  r.filters = dialogFilters(QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return false;
  // Under any name that reaches that file: a link to it, or the path
  // written another way.
  if (WritesOverLoadedFile(*chosen, unexact_)) {
    msgBox(QStringLiteral("This file could not be read exactly; saving it would change what was not shown:\r\n\r\n") +
               *chosen,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool rich = chosen->toUpper().endsWith(QStringLiteral("RTF"));
  const bool saved = MyText->save(*chosen, rich ? textformat::Rtf : textformat::Plain);
  QApplication::restoreOverrideCursor();
  // A failed save keeps the name and caption of the file last written.
  if (!saved) return false;
  fileName() = *chosen;
  setWindowTitle(*chosen);
  return true;
}

void frmTextBox::reject() { close(); }

void frmTextBox::closeEvent(QCloseEvent *event) {
  tools::keepGeometry(g_, this, line::TempStorageTop, line::TempStorageLeft, line::TempStorageHeight,
                      line::TempStorageWidth);
  const int answer = msgBox(QStringLiteral("Exit temporary storage ?     Warning :\r\n\r\nData in this window will be discarded !\t"),
                            mb::YesNo | mb::DefaultButton2, QString(), this);
  if (answer != mb::Yes) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace vh::pagewright
