// The table window's string search through the grid, its structure panel
// and fields for view, the table's own rich text and its help text.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/string_find_window.h"

namespace vh::corpus {

namespace {

constexpr int kHistoryEntries = 64;
constexpr qint64 kMaxHelpBytes = 4 * 1024 * 1024;

QPushButton *toolButton(const char *name, const QString &caption, QWidget *parent) {
  return tablePanelButton(name, caption, parent);
}

QFrame *toolFrame(const char *name, QWidget *parent, int widthTwips, int heightTwips) {
  return tablePanelFrame(name, parent, widthTwips, heightTwips);
}

}  // namespace

QString searchHistoryWith(const QString &history, const QString &entry) {
  const QStringList entries = history.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
  if (entries.size() >= kHistoryEntries || entries.contains(entry)) return history;
  QString out;
  for (const QString &e : entries) out += e + QLatin1Char('\r');
  return out + entry + QLatin1Char('\r');
}

void frmDataBase::buildToolFrames() {
  FrameSearch = toolFrame("FrameSearch", this, 7600, 5200);
  auto *search = new QGridLayout(FrameSearch);
  auto *title = new QLabel(QStringLiteral("Specify information for search"), FrameSearch);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  txtSearchString = objectNamed(new QLineEdit(FrameSearch), "txtSearchString");
  txtFieldForSearch = objectNamed(new QLineEdit(FrameSearch), "txtFieldForSearch");
  lstSearchFields = objectNamed(new QListWidget(FrameSearch), "lstSearchFields");
  lstHistory = objectNamed(new QListWidget(FrameSearch), "lstHistory");
  chkSearchAllFields = objectNamed(new QCheckBox(QStringLiteral("Search all fields of database"), FrameSearch),
                                   "chkSearchAllFields");
  chkCaseSensitive = objectNamed(new QCheckBox(QStringLiteral("Case sensitive search"), FrameSearch),
                                 "chkCaseSensitive");
  cmdClearHistory = toolButton("cmdClearHistory", QStringLiteral("Clear &history"), FrameSearch);
  cmdCancelSearch = toolButton("cmdCancelSearch", QStringLiteral("&Cancel"), FrameSearch);
  cmdStartSearch = toolButton("cmdStartSearch", QStringLiteral("&Start search"), FrameSearch);
  search->addWidget(title, 0, 0, 1, 2);
  search->addWidget(new QLabel(QStringLiteral("Enter string for search"), FrameSearch), 1, 0);
  search->addWidget(txtSearchString, 2, 0);
  search->addWidget(new QLabel(QStringLiteral("Field for search"), FrameSearch), 1, 1);
  search->addWidget(txtFieldForSearch, 2, 1);
  search->addWidget(new QLabel(QStringLiteral("History list"), FrameSearch), 3, 0);
  search->addWidget(new QLabel(QStringLiteral("Fields of database"), FrameSearch), 3, 1);
  search->addWidget(lstHistory, 4, 0);
  search->addWidget(lstSearchFields, 4, 1);
  search->addWidget(chkSearchAllFields, 5, 0);
  search->addWidget(chkCaseSensitive, 5, 1);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdClearHistory);
  row->addStretch(1);
  row->addWidget(cmdCancelSearch);
  row->addWidget(cmdStartSearch);
  search->addLayout(row, 6, 0, 1, 2);
  connect(cmdStartSearch, &QPushButton::clicked, this, &frmDataBase::StartSearch);
  connect(txtSearchString, &QLineEdit::returnPressed, this, &frmDataBase::StartSearch);
  connect(cmdCancelSearch, &QPushButton::clicked, this, &frmDataBase::CancelSearch);
  connect(cmdClearHistory, &QPushButton::clicked, this, &frmDataBase::ClearHistory);
  connect(lstHistory, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtSearchString->setText(item->text()); });
  connect(lstSearchFields, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtFieldForSearch->setText(item->text()); });

  FrameStructure = new StructurePanel(QStringLiteral("Hide"), this);
  connect(FrameStructure->cmdHide, &QPushButton::clicked, this, &frmDataBase::HideStructure);

  FrameText = toolFrame("FrameText", this, 9000, 5200);
  rtfText = objectNamed(new TextControl(FrameText), "rtfText");
  cmdTextFind = toolButton("cmdTextFind", QStringLiteral("&Find"), FrameText);
  cmdTextHide = toolButton("cmdTextHide", QStringLiteral("&Hide"), FrameText);
  cmdTextSave = toolButton("cmdTextSave", QStringLiteral("&Save"), FrameText);
  auto *text = new QVBoxLayout(FrameText);
  auto *caption = objectNamed(new QLabel(FrameText), "lblTextCaption");
  text->addWidget(caption);
  text->addWidget(rtfText, 1);
  auto *textButtons = new QHBoxLayout;
  for (QPushButton *b : {cmdTextFind, cmdTextHide, cmdTextSave}) textButtons->addWidget(b);
  textButtons->addStretch(1);
  text->addLayout(textButtons);
  connect(cmdTextFind, &QPushButton::clicked, this,
          [this] { frmQuickStringFind::showFor(*rtfText, FindTargetKind::TableText, settings_, this); });
  connect(cmdTextHide, &QPushButton::clicked, this, &frmDataBase::HideText);
  connect(cmdTextSave, &QPushButton::clicked, this, &frmDataBase::SaveTextAs);
  // Whatever alters the text marks it, a blank or a paste from the text's
  // own menu as much as a typed letter, so that it is never dropped unasked.
  connect(rtfText, &TextControl::Change, this, [this] { TextChanged = 1; });
  // The table's own "Find string" (Ctrl+F) and the program's Ctrl+F12 would
  // take these keys before the text box sees them; in the text they are the
  // text's own.
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    static const QList<QKeyCombination> textKeys = {Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_S,
                                                     Qt::CTRL | Qt::Key_F12};
    return watched == rtfText->editor() && textKeys.contains(key);
  });
  connect(rtfText, &TextControl::KeyDown, this, [this](int &key, int &shift) {
    const bool ctrl = shift & 2;
    if (ctrl && (key == 'X' || key == 'V')) TextChanged = 1;
    if (ctrl && (key == 'S' || key == vk::F12)) {
      key = 0;
      SaveText();
    } else if (ctrl && key == 'F') {
      key = 0;
      cmdTextFind->click();
    }
  });

  FrameSave = toolFrame("FrameSave", FrameText, 3600, 600);
  auto *saving = new QVBoxLayout(FrameSave);
  saving->addWidget(new QLabel(QStringLiteral("Saving text to disk..."), FrameSave), 0, Qt::AlignCenter);
  FrameSave->hide();

  FrameHelp = toolFrame("FrameHelp", this, 8400, 6400);
  txtHelp = objectNamed(new QPlainTextEdit(FrameHelp), "txtHelp");
  txtHelp->setReadOnly(true);
  cmdHideHelp = toolButton("cmdHideHelp", QStringLiteral("Hide"), FrameHelp);
  auto *help = new QVBoxLayout(FrameHelp);
  help->addWidget(txtHelp, 1);
  help->addWidget(cmdHideHelp, 0, Qt::AlignRight);
  connect(cmdHideHelp, &QPushButton::clicked, FrameHelp, &QWidget::hide);
  HelpPath = QDir(programFolder()).filePath(QStringLiteral("DATABASE.TIP"));
}

bool frmDataBase::textShown() const { return FrameText->isVisible(); }

// --- String search -------------------------------------------------------------

void frmDataBase::FindInGrid(int ask) {
  if (!source_ || textShown()) return;
  if (txtSearchString->text().isEmpty()) ask = 1;
  if (ask == 1) {
    ShowSearchFrame();
    return;
  }
  runGridSearch();
}

void frmDataBase::ShowSearchFrame() {
  SearchState = -1;
  lstHistory->clear();
  lstHistory->addItems(settings_.searchHistory.split(QLatin1Char('\r'), Qt::SkipEmptyParts));
  chkSearchAllFields->setChecked(SearchAllFields == 1);
  chkCaseSensitive->setChecked(CaseSensitive == 1);
  centreFrame(FrameSearch);
  if (lstSearchFields->count() > 0) txtFieldForSearch->setText(lstSearchFields->item(0)->text());
  txtSearchString->setFocus();
}

void frmDataBase::StartSearch() {
  const QString text = txtSearchString->text();
  FrameSearch->hide();
  if (text.isEmpty()) {
    SearchState = 1;
    return;
  }
  // The list as it stands (emptied by "Clear history", perhaps) becomes
  // the program's history.
  QString history;
  for (int i = 0; i < lstHistory->count(); ++i) history += lstHistory->item(i)->text() + QLatin1Char('\r');
  settings_.searchHistory = searchHistoryWith(history, text);
  lstHistory->clear();
  lstHistory->addItems(settings_.searchHistory.split(QLatin1Char('\r'), Qt::SkipEmptyParts));
  SearchAllFields = chkSearchAllFields->isChecked() ? 1 : 0;
  CaseSensitive = chkCaseSensitive->isChecked() ? 1 : 0;
  SearchState = 0;
  runGridSearch();
}

void frmDataBase::CancelSearch() {
  SearchState = 1;
  FrameSearch->hide();
}

void frmDataBase::ClearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Question) == mb::Yes) lstHistory->clear();
}

void frmDataBase::runGridSearch() {
  if (!source_ || !grdDataGrid->CommitRow()) return;
  const QString text = txtSearchString->text();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int row = std::max(0, currentRow());
  const GridFind find = findInTable(*source_, row, grdDataGrid->Col() + 1, text, SearchAllFields == 1,
                                    txtFieldForSearch->text(), CaseSensitive == 1);
  if (find.row >= 0) {
    // The cell of the find becomes current, also for a field typed by hand
    // rather than picked from the list.
    grdDataGrid->setBookmark(source_->bookmark(find.row));
    grdDataGrid->setCol(find.field);
    grdDataGrid->Refresh();
  } else {
    grdDataGrid->Refresh();
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n\"") + text + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Information);
  }
  grdDataGrid->setFocus();
  QApplication::restoreOverrideCursor();
}

// --- Structure panel -----------------------------------------------------------

void frmDataBase::ShowStructure() {
  if (!source_ || textShown()) return;
  FrameStructure->setWindowTitle(QStringLiteral("Structure of current database"));
  FrameStructure->lblFieldToView->clear();
  centreFrame(FrameStructure);
}

void frmDataBase::ToggleFieldsForView() {
  if (!source_) return;
  if (FieldsForViewMode == 1) {
    for (int c = 0; c < DbFieldCount; ++c) grdDataGrid->setColumnVisible(c, true);
    FieldsForViewMode = 0;
    return;
  }
  FieldsForViewMode = 1;
  FrameStructure->setWindowTitle(QStringLiteral("Structure of current database"));
  FrameStructure->lblFieldToView->setText(QStringLiteral("Click fields to view"));
  centreFrame(FrameStructure);
  FrameStructure->ListView1->setFocus();
}

void frmDataBase::HideStructure() {
  if (!FrameStructure->lblFieldToView->text().isEmpty())
    FrameStructure->applyFieldsForView(*grdDataGrid, pixelsToTwips(width()),
                                       grdDataGrid->view()->viewport()->width());
  FrameStructure->hide();
}

// --- The table's own text ------------------------------------------------------

void frmDataBase::ShowText() {
  // The text is named after the table in upper case ("RTF"); the tables
  // come from a file system that ignores case, so notes.rtf is the text of
  // notes.dbf as much as notes.RTF is.
  if (!TextFilePath.isEmpty() && !QFileInfo(TextFilePath).isFile()) TextFilePath = resolvePathCase(TextFilePath);
  if (TextFilePath.isEmpty() || !QFileInfo(TextFilePath).isFile()) {
    msgBox(QStringLiteral("No RTF text file matching the present database can be accessed!\r\n\r\n"
                          "The expected file would be: \r\n\r\n") +
               TextFilePath +
               QStringLiteral("\r\n\r\nYou can create such a text file with any word processor\r\n"
                              "and use it to hold free-style formatted text which is then\r\n"
                              "associated with the database of the same name."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const bool rtf = TextFilePath.endsWith(QStringLiteral(".RTF"), Qt::CaseInsensitive);
  if (!rtfText->load(TextFilePath, rtf ? textformat::Rtf : textformat::Plain)) return;
  TextChanged = 0;
  FrameText->findChild<QLabel *>(QStringLiteral("lblTextCaption"))->setText(TextFilePath);
  setWindowState(windowState() | Qt::WindowMaximized);
  FrameText->show();
  rtfText->setFocus();
}

bool frmDataBase::SaveText() {
  const bool rtf = TextFilePath.endsWith(QStringLiteral(".RTF"), Qt::CaseInsensitive);
  FrameSave->move(std::max(0, (FrameText->width() - FrameSave->width()) / 2),
                  std::max(0, (FrameText->height() - FrameSave->height()) / 2));
  FrameSave->show();
  FrameSave->raise();
  FrameSave->repaint();
  // The control says why a save failed; the text stays marked as altered
  // so that it is not given up unasked.
  const bool saved = rtfText->save(TextFilePath, rtf ? textformat::Rtf : textformat::Plain);
  if (saved) {
    TextChanged = 0;
    QTimer::singleShot(1000, FrameSave, &QWidget::hide);
  } else {
    FrameSave->hide();
  }
  return saved;
}

void frmDataBase::SaveTextAs() {
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save text to file");
  ask.filter = QStringLiteral(
      "RTF text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|List files (*.lst)|*.lst|All files (*.*)|*.*");
  ask.proposedName = TextFilePath;
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  if (chosen.isEmpty()) return;
  TextFilePath = chosen.first();
  setWindowTitle(QStringLiteral("File :  ") + TextFilePath);
  FrameText->findChild<QLabel *>(QStringLiteral("lblTextCaption"))->setText(TextFilePath);
  SaveText();
}

void frmDataBase::HideText() {
  if (TextChanged == 1) {
    const int answer = msgBox(TextFilePath.toUpper() +
                                  QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      SaveTextAs();
      if (TextChanged == 1) return;
    }
  }
  TextChanged = 0;
  FrameText->hide();
  grdDataGrid->setFocus();
}

// --- Help text -----------------------------------------------------------------

void frmDataBase::ShowHelp() {
  if (textShown()) return;
  if (HelpPath.isEmpty() || !QFileInfo(HelpPath).isFile()) {
    ShowCannotLocate(HelpPath);
    return;
  }
  const auto drive = driveOfPath(HelpPath);
  if (drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(HelpPath);
    return;
  }
  QFile file(HelpPath);
  if (file.size() > kMaxHelpBytes || !file.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(HelpPath);
    return;
  }
  // Tips are often written in the Windows code page; read as UTF-8 their
  // umlauts would turn into replacement marks.
  txtHelp->setPlainText(decodePlainText(file.readAll()).text);
  centreFrame(FrameHelp);
}

}  // namespace vh::corpus
