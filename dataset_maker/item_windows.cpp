#include "dataset_maker/item_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/datasets/dataset.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/document_structure.h"
#include "common/text_windows/storage_area.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_picker.h"
#include "dataset_maker/item_files.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {

namespace {

QLabel *caption(const char *text, QWidget *parent) {
  auto *l = new QLabel(QString::fromLatin1(text), parent);
  l->setWordWrap(true);
  return l;
}

}  // namespace

int PickEntryNumber(const QString &entry) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(entry);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// --- The file check window ---

frmCheckFiles::frmCheckFiles(const DatasetItem &it, const QString &baseFolder, QWidget *parent)
    : QDialog(parent), item(it), base_(baseFolder), atOpening_(it) {
  setObjectName(QStringLiteral("frmCheckFiles"));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) &
                 ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint));
  GrowerGlobals &g = globals();
  auto *l = new QVBoxLayout(this);
  auto *frame2 = new QGroupBox(this);
  auto *f2 = new QVBoxLayout(frame2);
  f2->addWidget(caption("Directory for the VHX file:", frame2));
  lblVHXHomeDirectory = objectNamed(new QLabel(baseFolder, frame2), "lblVHXHomeDirectory");
  lblVHXHomeDirectory->setTextInteractionFlags(Qt::TextSelectableByMouse);
  f2->addWidget(lblVHXHomeDirectory);
  f2->addWidget(caption("All corpus files should be in this directory or in directories below it.", frame2));
  l->addWidget(frame2);

  auto *frame = new QGroupBox(this);
  auto *f = new QGridLayout(frame);
  f->addWidget(caption("Label for node in tree (leading spaces with an existing label indicate the level in the tree)",
                       frame),
               0, 0, 1, 5);
  txtEditNode = newWholeLineEdit(item.label.isEmpty() ? g.EditText : item.label, frame, "txtEditNode");
  txtEditNode->setFont(SizedFont(QStringLiteral("Calibri"), 11.25));
  f->addWidget(txtEditNode, 1, 0, 1, 5);
  const auto button = [frame](QPushButton *&b, const char *name, const char *text) {
    b = objectNamed(new QPushButton(QString::fromLatin1(text), frame), name);
    b->setAutoDefault(false);
  };
  f->addWidget(caption("Main file to be displayed on node click", frame), 2, 0, 1, 5);
  Text1 = newWholeLineEdit(item.file1, frame, "Text1");
  f->addWidget(Text1, 3, 0, 1, 5);
  button(cmdGetText, "cmdGetText", "Get &text");
  button(cmdEditFile, "cmdEditFile", "&Edit file");
  button(cmdDummy, "cmdDummy", "Du&mmy");
  button(cmdDelText, "cmdDelText", "&Delete");
  lblTextPresent = objectNamed(new QLabel(frame), "lblTextPresent");
  auto *r1 = new QHBoxLayout;
  for (QPushButton *b : {cmdGetText, cmdEditFile, cmdDummy, cmdDelText}) r1->addWidget(b);
  r1->addStretch();
  r1->addWidget(caption("Present on disk ?", frame));
  r1->addWidget(lblTextPresent);
  f->addLayout(r1, 4, 0, 1, 5);
  f->addWidget(caption("Second file (only image background for sound file not necessary when you have only text files)",
                       frame),
               5, 0, 1, 5);
  Text2 = newWholeLineEdit(item.file2, frame, "Text2");
  f->addWidget(Text2, 6, 0, 1, 5);
  button(cmdGetImage, "cmdGetImage", "&Get &image");
  button(cmdViewImage, "cmdViewImage", "&View image");
  button(cmdDelImage, "cmdDelImage", "De&lete");
  lblImagePresent = objectNamed(new QLabel(frame), "lblImagePresent");
  auto *r2 = new QHBoxLayout;
  for (QPushButton *b : {cmdGetImage, cmdViewImage, cmdDelImage}) r2->addWidget(b);
  r2->addStretch();
  r2->addWidget(caption("Present on disk ?", frame));
  r2->addWidget(lblImagePresent);
  f->addLayout(r2, 7, 0, 1, 5);
  l->addWidget(frame);
  auto *bottom = new QHBoxLayout;
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Accept and close"), this), "cmdOK");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdOK->setDefault(true);
  bottom->addStretch();
  bottom->addWidget(cmdOK);
  bottom->addWidget(cmdCancel);
  // The height the window keeps beyond what its rows need stands above
  // the buttons, not between the lines of the frames.
  l->addStretch(1);
  l->addLayout(bottom);

  connect(cmdGetText, &QPushButton::clicked, this, &frmCheckFiles::GetText);
  connect(cmdGetImage, &QPushButton::clicked, this, &frmCheckFiles::GetImage);
  connect(cmdDummy, &QPushButton::clicked, this, &frmCheckFiles::Dummy);
  connect(cmdDelText, &QPushButton::clicked, this, &frmCheckFiles::DeleteItem);
  connect(cmdDelImage, &QPushButton::clicked, this, &frmCheckFiles::DeleteImage);
  connect(cmdEditFile, &QPushButton::clicked, this, &frmCheckFiles::EditFile);
  connect(cmdViewImage, &QPushButton::clicked, this, &frmCheckFiles::ViewImage);
  connect(cmdOK, &QPushButton::clicked, this, &frmCheckFiles::AcceptAndClose);
  connect(cmdCancel, &QPushButton::clicked, this, &frmCheckFiles::CancelWindow);
  connect(txtEditNode, &QLineEdit::textEdited, this, [this] { touched = true; });
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString &t) {
    item.file1 = t;
    touched = true;
    CheckItemFiles();
  });
  connect(Text2, &QLineEdit::textEdited, this, [this](const QString &t) {
    item.file2 = t;
    touched = true;
    CheckItemFiles();
  });

  setWindowTitle(QStringLiteral("Current Node:  \"") + g.CheckedItemLabel.trimmed() + QLatin1Char('"'));
  CheckItemFiles();
  const int minWidth = twipsToPixels(8400);
  // Only the width follows the user; the height stays, unless a large
  // font needs more for the controls.
  setFixedHeight(qMax(twipsToPixels(7260), sizeHint().height()));
  resize(qMax(minWidth, g.CheckFilesWidth), height());
  setMinimumWidth(minWidth);
  if (QWidget *main = parentWidget()) {
    move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - height()) / 2);
    FitFormIntoWorkArea(main->window(), this);
  }
}

void frmCheckFiles::showModal(frmCheckFiles &window) {
  runModal(window);
}

void frmCheckFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (txtEditNode->text() == globals().EditText) txtEditNode->setFocus();
}

void frmCheckFiles::CheckItemFiles() {
  GrowerGlobals &g = globals();
  g.ItemPresence[0] = ItemPresence(base_, item.file1, false);
  g.ItemPresence[1] = ItemPresence(base_, item.file2, true);
  lblTextPresent->setText(g.ItemPresence[0]);
  lblImagePresent->setText(g.ItemPresence[1]);
}

std::optional<QString> frmCheckFiles::pickFile(int mode) {
  GrowerGlobals &g = globals();
  g.GetFileResult.clear();
  g.GetFileMode = mode;
  g.DialogState = 0;
  frmMyGetFile::showModal(this);
  if (g.GetFileResult.isEmpty() || g.DialogState != 1) return std::nullopt;
  const std::optional<QString> name = NameBelowBaseFolder(base_, g.GetFileResult);
  if (!name) {
    QApplication::beep();
    msgBox(QStringLiteral("This file lies outside the directory of the dataset:\r\n\r\n") + g.GetFileResult +
               QStringLiteral("\r\n\r\nAll corpus files should be in this directory or in directories below it:\r\n\r\n") +
               base_,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return std::nullopt;
  }
  const QString fault = nodeLineFault(*name);
  if (!fault.isEmpty()) {
    msgBox(QStringLiteral("The file \"") + *name + QStringLiteral("\" cannot be a file of a dataset: its name ") + fault +
               QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return std::nullopt;
  }
  return name;
}

void frmCheckFiles::setFile(int which, const QString &name) {
  (which == 1 ? item.file1 : item.file2) = name;
  (which == 1 ? Text1 : Text2)->setText(name);
  touched = true;
  changedInWindow_ = true;
  CheckItemFiles();
}

void frmCheckFiles::GetText() {
  if (const std::optional<QString> name = pickFile(2)) setFile(1, *name);
  CheckItemFiles();
}

void frmCheckFiles::GetImage() {
  if (const std::optional<QString> name = pickFile(4)) setFile(2, *name);
  CheckItemFiles();
}

void frmCheckFiles::Dummy() { setFile(1, QString::fromLatin1(kPlaceholder)); }

void frmCheckFiles::DeleteItem() {
  if (msgBox(QStringLiteral("Delete this item from the dataset file ?"), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  deleteItem = true;
  touched = true;
  finish();
}

void frmCheckFiles::DeleteImage() {
  if (msgBox(QStringLiteral("Delete this item from the dataset file ?"), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  setFile(2, QString::fromLatin1(kNoSecondFile));
}

void frmCheckFiles::EditFile() {
  GrowerGlobals &g = globals();
  const QString path = ItemFilePath(base_, item.file1);
  g.ViewFileName = path;
  CheckItemFiles();
  if (g.ItemPresence[0] != QLatin1String("YES")) {
    if (item.file1 == QLatin1String(kPlaceholder))
      ShowPlaceholderNote(this);
    else
      ShowGrowerCannotLocate(path.isEmpty() ? item.file1 : path, this);
    return;
  }
  ShowFileByEnding(path, this);
}

void frmCheckFiles::ViewImage() {
  CheckItemFiles();
  if (globals().ItemPresence[1] != QLatin1String("YES")) return;
  const QString path = ItemFilePath(base_, item.file2);
  globals().ViewFileName = path;
  ShowFileByEnding(path, this);
}

bool frmCheckFiles::acceptLabel() {
  const QString label = txtEditNode->text();
  const QString fault = nodeLineFault(label);
  if (!fault.isEmpty()) {
    msgBox(QStringLiteral("This label cannot be used: it ") + fault + QLatin1Char('.'), mb::OkOnly | mb::Exclamation,
           QString(), this);
    txtEditNode->setFocus();
    return false;
  }
  // A file name the dataset could not write is refused here, where it
  // was typed, rather than at the next save.
  for (QLineEdit *box : {Text1, Text2}) {
    const QString name = box->text();
    const QString nameFault = name.isEmpty() ? QString() : nodeLineFault(name);
    if (nameFault.isEmpty()) continue;
    msgBox(QStringLiteral("This file name cannot be used: it ") + nameFault + QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation, QString(), this);
    box->setFocus();
    return false;
  }
  item.label = label;
  return true;
}

void frmCheckFiles::AcceptAndClose() {
  if (acceptLabel()) finish();
}

void frmCheckFiles::CancelWindow() {
  if (changedInWindow_) {
    const int a = msgBox(QStringLiteral("You have changed items in this window.\r\n\r\nCancel changes and revert to "
                                        "previous values?\r\n"),
                         mb::YesNoCancel | mb::Question, QString(), this);
    if (a == mb::Cancel) return;
    if (a == mb::No) {
      // The changes are kept, and so is the label as typed.
      AcceptAndClose();
      return;
    }
  }
  item = atOpening_;
  finish();
}

void frmCheckFiles::reject() { CancelWindow(); }

void frmCheckFiles::finish() {
  closing_ = true;
  globals().CheckFilesWidth = width();
  QDialog::done(QDialog::Accepted);
}

void frmCheckFiles::closeEvent(QCloseEvent *event) {
  // The close box keeps what was typed and chosen, as "&Accept and close".
  if (closing_ || !isVisible()) {
    event->accept();
    return;
  }
  if (!acceptLabel()) {
    event->ignore();
    return;
  }
  finish();
  event->accept();
}

// --- The header editor ---

frmEditHeader::frmEditHeader(const DatasetValues &v, const QString &datasetPath, QWidget *parent)
    : QDialog(parent), values(v), datasetPath_(datasetPath) {
  setObjectName(QStringLiteral("frmEditHeader"));
  setWindowTitle(QStringLiteral("Editing header for ") + datasetPath);
  setFont(SizedFont(QStringLiteral("Segoe UI"), 9.75));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto *l = new QVBoxLayout(this);
  Frame1 = objectNamed(new QStackedWidget(this), "Frame1");
  l->addWidget(Frame1, 1);
  auto *rows = new QWidget(Frame1);
  auto *g = new QGridLayout(rows);
  struct Row {
    QLineEdit **box;
    const char *name, *label, *button;
  };
  const Row table[] = {
      {&txtHomeDir, "txtHomeDir", "Home directory. Type a dollar sign $ to use same directory as dataset file.",
       "Change &1"},
      {&txtSplashFile, "txtSplashFile", "Splash file", "Change &2"},
      {&txtManual, "txtManual", "Manual file", "Change &3"},
      {&txtFAQs, "txtFAQs", "FAQ file", "Change &4"},
      {&txtFactSheet, "txtFactSheet", "Fact sheet file", "Change &5"},
      {&txtBasicFontName, "txtBasicFontName", "Basic font name", "Change &6"},
      {&txtBasicFontSize, "txtBasicFontSize", "Basic font size", "Change &7"},
      {&txtZoomFactor, "txtZoomFactor", "Text zoom factor", "Change &8"},
      {&txtFileExtension, "txtFileExtension", "File extension", "&Accept"},
      {&txtLevelsVisible, "txtLevelsVisible", "Levels visible", "Change &9"},
      {&txtNodeIcons, "txtNodeIcons", "Node icons", "Change 1&0"},
  };
  int line = 0;
  for (int row = 0; row < 11; ++row) {
    const Row &r = table[row];
    *r.box = newWholeLineEdit(QString(), rows, r.name);
    // Only the extension is taken from typing; the others come through
    // their buttons, so they are shown, not edited.
    (*r.box)->setReadOnly(row != 8 && row != 0);
    auto *b = new QPushButton(QString::fromLatin1(r.button), rows);
    b->setObjectName(QStringLiteral("cmdChange%1").arg(row + 1));
    b->setAutoDefault(false);
    cmdChange << b;
    if (row == 0) {
      g->addWidget(new QLabel(QString::fromLatin1(r.label), rows), line++, 0, 1, 3);
      g->addWidget(*r.box, line, 0, 1, 2);
    } else {
      g->addWidget(new QLabel(QString::fromLatin1(r.label), rows), line, 0);
      g->addWidget(*r.box, line, 1);
    }
    g->addWidget(b, line++, 2);
    connect(b, &QPushButton::clicked, this, [this, row] {
      if (row < 5) ChangeFile(row + 1);
      else if (row == 8) AcceptExtension();
      else if (row == 10) ShowPanel(11);
      else ShowPanel(row + 1);
    });
  }
  g->setColumnStretch(1, 1);
  Frame1->addWidget(rows);

  // A pick panel stands in the middle of the frame, at its own size.
  const auto centredPage = [this](QWidget *panel) {
    auto *page = new QWidget(Frame1);
    auto *pl = new QGridLayout(page);
    pl->addWidget(panel, 0, 0, Qt::AlignCenter);
    return page;
  };
  const auto panel = [this, centredPage](const char *title, QListWidget *&list, const char *name,
                                         const QStringList &entries) {
    auto *box = new QGroupBox(QString::fromLatin1(title), Frame1);
    box->setMinimumSize(twipsToPixels(3600), twipsToPixels(3000));
    auto *bl = new QVBoxLayout(box);
    list = objectNamed(new QListWidget(box), name);
    list->setFont(QFont(QStringLiteral("Courier New"), 10));
    list->addItems(entries);
    bl->addWidget(list, 1);
    auto *bb = new QHBoxLayout;
    auto *accept = new QPushButton(QStringLiteral("&Accept"), box);
    auto *reject = new QPushButton(QStringLiteral("&Reject"), box);
    accept->setAutoDefault(false);
    reject->setAutoDefault(false);
    bb->addWidget(accept);
    bb->addWidget(reject);
    bl->addLayout(bb);
    cmdPanelAccept << accept;
    cmdPanelReject << reject;
    Frame1->addWidget(centredPage(box));
  };
  QStringList fonts;
  for (const QString &f : QFontDatabase::families())
    if (!f.isEmpty()) fonts << f;
  panel("Base font name", lstFontName, "lstFontName", fonts);
  panel("Base font size", lstFontSize, "lstFontSize",
        {"    8   ", "    9   ", "   10   ", "   11   ", "   12   ", "   14   ", "   16   ", "   18   ", "   20   ",
         "   24   "});
  panel("Zoom factor for text", lstZoomValue, "lstZoomValue",
        {"   30%    ", "   50%    ", "   75%    ", "   90%    ", "   95%    ", "   100%   ", "   105%   ", "   110%   ",
         "   115%   ", "   125%   ", "   150%   ", "   200%   "});
  panel("Levels visible on start-up", lstLevelValue, "lstLevelValue",
        {"   1   ", "   2   ", "   3   ", "   4   ", "   5   ", "   6   "});
  const int panelRows[] = {6, 7, 8, 10};
  for (int i = 0; i < 4; ++i) {
    const int row = panelRows[i];
    connect(cmdPanelAccept[i], &QPushButton::clicked, this, [this, row] { AcceptPanel(row); });
    connect(cmdPanelReject[i], &QPushButton::clicked, this, [this, row] { RejectPanel(row); });
  }
  auto *icons = new QGroupBox(Frame1);
  auto *il = new QVBoxLayout(icons);
  IconOption1 = objectNamed(new QRadioButton(QStringLiteral("Folder icon"), icons), "IconOption1");
  IconOption2 = objectNamed(new QRadioButton(QStringLiteral("Book icon"), icons), "IconOption2");
  cmdIconOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), icons), "cmdIconOk");
  il->addWidget(IconOption1);
  il->addWidget(IconOption2);
  il->addWidget(cmdIconOk);
  Frame1->addWidget(centredPage(icons));
  connect(cmdIconOk, &QPushButton::clicked, this, &frmEditHeader::AcceptIcons);

  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setAutoDefault(false);
  connect(cmdOk, &QPushButton::clicked, this, &frmEditHeader::AcceptTypedHomeFolder);
  auto *bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(cmdOk);
  l->addLayout(bottom);
  showValues();
  resize(qMax(sizeHint().width(), twipsToPixels(9000)), sizeHint().height());
  if (QWidget *main = parentWidget()) {
    move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - height()) / 2);
    FitFormIntoWorkArea(main->window(), this);
  }
  // A fixed dialog: neither resized nor minimised or maximised.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) &
                 ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint));
  setFixedSize(size());
  QApplication::restoreOverrideCursor();
}

void frmEditHeader::showModal(frmEditHeader &window) {
  runModal(window);
}

void frmEditHeader::showValues() {
  for (int row = 1; row <= 11; ++row) showRow(row);
}

void frmEditHeader::showRow(int row) {
  // One row at a time: the home and extension boxes may hold typing not
  // taken yet, which a change of another row must leave standing.
  switch (row) {
    case 1: txtHomeDir->setText(values.HomeFolder); break;
    case 2: txtSplashFile->setText(values.SplashFile); break;
    case 3: txtManual->setText(values.ManualFile); break;
    case 4: txtFAQs->setText(values.FaqFile); break;
    case 5: txtFactSheet->setText(values.FactSheetFile); break;
    case 6: txtBasicFontName->setText(values.BaseFontName); break;
    case 7: txtBasicFontSize->setText(QString::number(values.BaseFontSize)); break;
    case 8: txtZoomFactor->setText(QString::number(values.ZoomFactor)); break;
    case 9: txtFileExtension->setText(values.FileExtension); break;
    case 10: txtLevelsVisible->setText(QString::number(values.LevelsVisible)); break;
    default:
      txtNodeIcons->setText(values.NodeIcons == 1 ? QStringLiteral("Folder") : QStringLiteral("Book"));
      (values.NodeIcons == 1 ? IconOption1 : IconOption2)->setChecked(true);
  }
}

void frmEditHeader::ChangeFile(int row) {
  static const int modes[] = {3, 4, 5, 6, 7};
  GrowerGlobals &g = globals();
  g.GetFileMode = modes[row - 1];
  g.GetFileResult.clear();
  g.ChosenFolder.clear();
  g.DialogState = 0;
  frmMyGetFile::showModal(this);
  const QString result = row == 1 ? g.ChosenFolder : g.GetFileResult;
  if (result.isEmpty() || (row > 1 && g.DialogState != 1)) return;
  const QString fault = HeaderValueFault(result);
  if (!fault.isEmpty()) {
    msgBox(QStringLiteral("This cannot be a value of the header: it ") + fault + QStringLiteral(".\r\n\r\n") + result,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString *targets[] = {&values.HomeFolder, &values.SplashFile, &values.ManualFile, &values.FaqFile,
                        &values.FactSheetFile};
  *targets[row - 1] = result;
  changed = true;
  showRow(row);
}

void frmEditHeader::ShowPanel(int row) {
  QListWidget *list = row == 6 ? lstFontName : row == 7 ? lstFontSize : row == 8 ? lstZoomValue : row == 10 ? lstLevelValue : nullptr;
  cmdOk->hide();
  if (!list) {
    Frame1->setCurrentIndex(5);
    cmdIconOk->setFocus();
    return;
  }
  Frame1->setCurrentIndex(row == 6 ? 1 : row == 7 ? 2 : row == 8 ? 3 : 4);
  if (list->count() > 0) list->setCurrentRow(0);
  list->setFocus();
}

void frmEditHeader::AcceptPanel(int row) {
  QListWidget *list = row == 6 ? lstFontName : row == 7 ? lstFontSize : row == 8 ? lstZoomValue : lstLevelValue;
  Frame1->setCurrentIndex(0);
  cmdOk->show();
  const QListWidgetItem *chosen = list->currentItem();
  if (!chosen) return;
  const QString entry = chosen->text();
  if (row == 6) {
    const QString fault = HeaderValueFault(entry);
    if (!fault.isEmpty()) {
      msgBox(QStringLiteral("This font name cannot be a value of the header: it ") + fault + QLatin1Char('.'),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    values.BaseFontName = entry;
  } else if (row == 7) {
    values.BaseFontSize = PickEntryNumber(entry);
  } else if (row == 8) {
    values.ZoomFactor = PickEntryNumber(entry);
  } else {
    values.LevelsVisible = PickEntryNumber(entry);
  }
  changed = true;
  showRow(row);
}

void frmEditHeader::RejectPanel(int row) {
  Frame1->setCurrentIndex(0);
  cmdOk->show();
  if (row == 10 && values.LevelsVisible == 0) values.LevelsVisible = 1;
  showRow(row);
}

void frmEditHeader::AcceptIcons() {
  Frame1->setCurrentIndex(0);
  cmdOk->show();
  values.NodeIcons = IconOption1->isChecked() ? 1 : 0;
  changed = true;
  showRow(11);
}

void frmEditHeader::AcceptTypedHomeFolder() {
  // The home folder may be typed ("$": the dataset's own folder); it is
  // taken when the window is left with "&Ok".
  const QString typed = txtHomeDir->text();
  if (typed != values.HomeFolder) {
    const QString fault = HeaderValueFault(typed);
    if (!fault.isEmpty()) {
      msgBox(QStringLiteral("This home directory cannot be taken: it ") + fault + QLatin1Char('.'),
             mb::OkOnly | mb::Exclamation, QString(), this);
      txtHomeDir->setFocus();
      return;
    }
    values.HomeFolder = typed;
    changed = true;
  }
  // An extension typed and left without its "&Accept" is the user's too:
  // leaving with "&Ok" does not drop it.
  const QString extension = txtFileExtension->text();
  if (extension != values.FileExtension) {
    const QString fault = HeaderValueFault(extension);
    if (!fault.isEmpty()) {
      msgBox(QStringLiteral("This file extension cannot be taken: it ") + fault +
                 QStringLiteral(", which would put the header of the dataset out of order."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      txtFileExtension->setFocus();
      return;
    }
    values.FileExtension = extension;
    changed = true;
  }
  accept();
}

void frmEditHeader::AcceptExtension() {
  const QString text = txtFileExtension->text();
  const QString fault = HeaderValueFault(text);
  if (!fault.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("This file extension cannot be taken: it ") + fault +
               QStringLiteral(", which would put the header of the dataset out of order."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    txtFileExtension->setFocus();
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("The file extension \r\n\r\n\"") + text + QStringLiteral("\"\r\n\r\nhas been accepted for the header of \r\n\r\n") +
             datasetPath_ + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
  values.FileExtension = text;
  changed = true;
}

// --- The tree preview ---

frmPreview::frmPreview(const QList<DatasetItem> &items, const QString &datasetPath, QWidget *parent)
    : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setWindowTitle(QStringLiteral("Preview of tree for ") + datasetPath);
  auto *bar = new QMenuBar(this);
  mnuExit = bar->addAction(QStringLiteral("E&xit"), this, [this] { close(); });
  mnuCentre = bar->addAction(QStringLiteral("&Centre on screen"), this, [this] { CentreOnScreen(); });
  TreeView1 = objectNamed(new QTreeWidget(this), "TreeView1");
  TreeView1->setHeaderHidden(true);
  auto *l = new QVBoxLayout(this);
  l->setMenuBar(bar);
  l->addWidget(TreeView1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The program folder's pictures (drawn ones where they are missing): the
  // closed one for the node, the open one while it is selected.
  const QIcon book = storageTreeBookIcon();
  QIcon folder;
  const QIcon closedFolder = structureNodePicture(programFolder(), QStringLiteral("FolderClosed.ico"));
  const QIcon openFolder = structureNodePicture(programFolder(), QStringLiteral("FolderOpen.ico"));
  for (const QSize &size : closedFolder.availableSizes()) folder.addPixmap(closedFolder.pixmap(size), QIcon::Normal);
  for (const QSize &size : openFolder.availableSizes()) folder.addPixmap(openFolder.pixmap(size), QIcon::Selected);
  const QList<PreviewPlace> places = PreviewTree(items);
  QList<QTreeWidgetItem *> nodes(items.size(), nullptr);
  for (int i = 0; i < items.size(); ++i) {
    const PreviewPlace &p = places[i];
    QTreeWidgetItem *node = nullptr;
    if (p.parent == -1)
      node = new QTreeWidgetItem(TreeView1);
    else if (p.parent >= 0 && nodes[p.parent])
      node = new QTreeWidgetItem(nodes[p.parent]);
    if (!node) continue;
    node->setText(0, items[i].label.mid(CountLeadingBlanks(items[i].label)));
    node->setIcon(0, p.folder ? folder : book);
    node->setData(0, Qt::UserRole, i);
    nodes[i] = node;
  }
  TreeView1->expandAll();
  if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *n) { NodeClick(n); });
  QApplication::restoreOverrideCursor();
  const QRect kept = globals().PreviewGeometry;
  if (kept.isValid()) {
    setGeometry(kept);
  } else if (QWidget *main = parentWidget()) {
    resize(main->width() * 2 / 3, main->height() * 4 / 5);
  } else {
    resize(700, 560);
  }
  if (QWidget *main = parentWidget()) {
    move(main->x() + (main->width() - width()) / 2, y());
    FitFormIntoWorkArea(main->window(), this);
  }
}

void frmPreview::showModal(frmPreview &window) {
  runModal(window);
}

void frmPreview::NodeClick(QTreeWidgetItem *node) {
  if (!node) return;
  const int i = node->data(0, Qt::UserRole).toInt();
  if (i < 0 || i >= items_.size()) return;
  msgBox(QStringLiteral("\r\nFile 1:     ") + items_[i].file1 + QStringLiteral("\t\r\n\r\nFile 2:     ") +
             items_[i].file2 + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmPreview::CentreOnScreen() {
  if (isMaximized()) showNormal();
  QWidget *main = parentWidget();
  if (!main) return;
  resize(main->width() * 95 / 100, main->height() * 95 / 100);
  move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - height()) / 2);
}

void frmPreview::done(int result) {
  globals().PreviewGeometry = isMaximized() ? normalGeometry() : geometry();
  QDialog::done(result);
}

// --- The dataset information ---

frmTxtInfo::frmTxtInfo(const DatasetInfo &i, QWidget *parent) : QDialog(parent), info(i) {
  setObjectName(QStringLiteral("frmTxtInfo"));
  setWindowTitle(QStringLiteral("btnTreeInfo"));
  auto *l = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  const QStringList captions = {"Name", "Archived", "Disk size", "No. of nodes", "Files referred to in tree",
                                "Folder", "Time", "Date"};
  const QStringList texts = {i.name, i.archived, i.size, i.nodes, i.files, i.folder, i.time, i.date};
  for (int r = 0; r < captions.size(); ++r) {
    g->addWidget(new QLabel(captions[r], this), r, 0);
    auto *v = new QLabel(texts[r], this);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    g->addWidget(v, r, 1);
    values << v;
  }
  l->addLayout(g);
  auto *b = new QHBoxLayout;
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("E&xplorer"), this), "cmdExplorer");
  cmdClip = objectNamed(new QPushButton(QStringLiteral("&Copy to clipboard"), this), "cmdClip");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  // Enter closes wherever the focus stands: only "&Ok" takes it.
  cmdExplorer->setAutoDefault(false);
  cmdClip->setAutoDefault(false);
  cmdOk->setDefault(true);
  for (QPushButton *p : {cmdExplorer, cmdClip, cmdOk}) b->addWidget(p);
  l->addLayout(b);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreDatasetFolder(info.folder, this); });
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setText(DatasetInfoText(info));
    QApplication::beep();
    msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
           mb::OkOnly | mb::Information, QString(), this);
  });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  if (QWidget *main = parentWidget()) {
    adjustSize();
    move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - height()) / 2);
  }
}

void frmTxtInfo::showModal(frmTxtInfo &window) {
  runModal(window);
}

}  // namespace vh::grower
