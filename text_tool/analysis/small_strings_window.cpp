#include "text_tool/analysis/small_strings_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/character_table.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {
// The pick of the last opening, for the next one (-1: none yet).
int g_lastPick = -1;
}  // namespace

SmallStringsList parseSmallStringsList(const QStringList &lines) {
  SmallStringsList list;
  bool fontRead = false;
  for (const QString &line : lines) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (!fontRead) {
      list.font = line;
      fontRead = true;
    } else {
      list.strings << line;
    }
  }
  return list;
}

QStringList smallStringsListLines(const SmallStringsList &list) { return QStringList{list.font} + list.strings; }

QString smallStringProblem(const QString &string) {
  if (string.startsWith(QLatin1Char(';')))
    return QStringLiteral("A string beginning with \";\" would be read back as a comment:\r\n\r\n") + string;
  if (string.contains(QLatin1Char('\n')) || string.contains(QLatin1Char('\r')))
    return QStringLiteral("A string of more than one line cannot stand in the list.");
  return QString();
}

frmSmallStrings::frmSmallStrings(Workbench &wb, Options options, QWidget *parent)
    : QDialog(parent), wb_(wb), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmSmallStrings"));
  lstClient = new QListWidget(this);
  lstClient->installEventFilter(this);
  txtString = new QLineEdit(this);
  txtString->installEventFilter(this);
  auto button = [this](const QString &caption, auto slot) {
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  cmdAdd = button(QStringLiteral("&Add"), [this] { Add(); });
  cmdRemove = button(QStringLiteral("&Remove"), [this] { Remove(); });
  cmdOk = button(QStringLiteral("&Ok"), [this] { Pick(); });
  cmdCancel = button(QStringLiteral("&Cancel"), [this] { Cancel(); });
  cmdGetList = button(QStringLiteral("&Load list"), [this] { LoadList(); });
  cmdSave = button(QStringLiteral("&Save"), [this] { Save(); });
  cmdFontForList = button(QStringLiteral("&Font for list"), [this] { FontForList(); });
  cmdFontList = button(QStringLiteral("&Get character from font list"), [this] { CharacterFromFont(); });
  lblDisplay = new QLabel(this);
  Label1 = new QLabel(this);
  connect(lstClient, &QListWidget::itemDoubleClicked, this, [this] { Pick(); });
  connect(lstClient, &QListWidget::itemSelectionChanged, this,
          [this] { cmdRemove->setEnabled(!lstClient->selectedItems().isEmpty()); });

  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdOk, cmdCancel, cmdAdd, cmdRemove, cmdGetList, cmdSave, cmdFontForList, cmdFontList})
    side->addWidget(b);
  side->addStretch(1);
  side->addWidget(lblDisplay);
  auto *left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Items"), this));
  left->addWidget(lstClient, 1);
  left->addWidget(txtString);
  left->addWidget(Label1);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(side);
  resize(twipsToPixels(6400), twipsToPixels(5200));

  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  Chosen.clear();
  QString file = wb_.settings.text(line::SmallStringsFile);
  if (file.isEmpty()) file = QDir(programFolder()).filePath(QStringLiteral("SmallStr.lst"));
  path_ = file;
  setWindowTitle(path_);
  ReadList(file);
  // The font of the settings goes before the one the file names.
  if (const QString font = wb_.settings.text(line::SmallStringsFont); !font.isEmpty()) applyFont(font);
  if (lstClient->count() > 0) {
    const int row = g_lastPick >= 0 && g_lastPick < lstClient->count() ? g_lastPick : std::min(1, lstClient->count() - 1);
    lstClient->setCurrentRow(row);
  }
  cmdRemove->setEnabled(!lstClient->selectedItems().isEmpty());
  Altered = false;
  showFont();
  // The clipboard view's retrieve button stays off while this window is open.
  Host::current().setValue(QStringLiteral("CallerCode"), 99);
}

QString frmSmallStrings::ask(Workbench &wb, Options options, QWidget *parent) {
  frmSmallStrings w(wb, std::move(options), parent);
  runModal(w);
  return w.Chosen;
}

QStringList frmSmallStrings::strings() const {
  QStringList out;
  for (int i = 0; i < lstClient->count(); ++i) out << lstClient->item(i)->text();
  return out;
}

bool frmSmallStrings::ReadList(const QString &file) {
  QByteArray bytes;
  QString error;
  // A program or a picture chosen as the list would put its bytes, NULs and
  // all, into the text as strings, and a save would write them back as a
  // list; a pipe or a device would hang the window.  Such a file is named
  // with its reason, the list keeps what it had, and no save goes over it.
  ListReadRules rules{QStringLiteral("The file holds NUL bytes: it is not a list of strings.")};
  rules.limit = kSmallStringsFileLimit + 1;
  const ListFileStatus status = readListBytes(file, &bytes, &error, rules);
  if (status == ListFileStatus::Missing || (status != ListFileStatus::Ok && QFileInfo(file).isDir())) {
    ShowCannotLocate(file);
    return false;
  }
  if (status != ListFileStatus::Ok) {
    QApplication::beep();
    msgBox(QStringLiteral("This file cannot be read as a list of small strings:\r\n\r\n") + file +
               QStringLiteral("\r\n\r\n") + error + QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  comments_ = listFileComments(bytes);
  readFrom_ = file;
  const SmallStringsList list = parseSmallStringsList(splitListLines(bytes));
  lstClient->clear();
  lstClient->addItems(list.strings);
  applyFont(list.font);
  showFont();
  showCount();
  if (lstClient->count() > 0) lstClient->setCurrentRow(0);
  return true;
}

void frmSmallStrings::Add() {
  // A string the list file could not give back is refused, not written.
  if (const QString problem = smallStringProblem(txtString->text()); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    txtString->setFocus();
    return;
  }
  lstClient->addItem(txtString->text());
  txtString->clear();
  txtString->setFocus();
  showCount();
  cmdRemove->setEnabled(!lstClient->selectedItems().isEmpty());
  Altered = true;
}

void frmSmallStrings::Remove() {
  const int row = lstClient->currentRow();
  if (row < 0 || lstClient->selectedItems().isEmpty()) {
    QApplication::beep();
    return;
  }
  delete lstClient->takeItem(row);
  showCount();
  if (lstClient->count() > 0) lstClient->setCurrentRow(0);
  Altered = true;
}

bool frmSmallStrings::askSaveAltered() {
  if (!Altered) return true;
  QApplication::beep();
  if (msgBox(QStringLiteral("Save altered list?"), mb::YesNo | mb::Exclamation, QString(), this) != mb::Yes) return true;
  // A list that could not be written keeps the window open.
  return Save();
}

void frmSmallStrings::Pick() {
  if (!askSaveAltered()) return;
  const int row = lstClient->currentRow();
  if (row >= 0 && !lstClient->selectedItems().isEmpty()) {
    g_lastPick = row;
    Chosen = lstClient->item(row)->text();
  } else {
    g_lastPick = -1;
  }
  accept();
}

void frmSmallStrings::Cancel() { reject(); }

void frmSmallStrings::reject() {
  // Esc and the close box leave as Cancel does: an altered list asks first.
  if (!askSaveAltered()) return;
  QDialog::reject();
}

void frmSmallStrings::LoadList() {
  // Another list in its place would lose the changes: they are saved first
  // or let go by the user's choice.
  if (!askSaveAltered()) return;
  const QString file =
      askFileFromTree(QStringLiteral("Get \"Small Strings\" list from disk"), kListWindowsPattern, path_, false);
  if (file.isEmpty()) return;
  // A file not read keeps the list as it was, and so its file: the title,
  // a save and the next opening still go where that list lies.
  if (!ReadList(file)) return;
  path_ = file;
  wb_.settings.set(line::SmallStringsFile, path_);
  setWindowTitle(path_);
  Altered = false;
}

bool frmSmallStrings::Save() {
  const QString file =
      askFileFromTree(QStringLiteral("Save \"Small Strings\" list to disk"), kListWindowsPattern, path_, true);
  if (file.isEmpty()) return false;
  QString error;
  // The first line is always a font: an empty one would be skipped on
  // reading, and the first string read back as the font.
  const QString font = font_.trimmed().isEmpty() ? lstClient->font().family() : font_;
  QStringList lines = smallStringsListLines({font, strings()});
  // The user's notes in the file stay in it.
  if (!comments_.isEmpty() && pathsReachOneFile(file, readFrom_)) lines = comments_ + lines;
  if (!writeListFile(file, lines, &error)) {
    ReportSaveDeleteFailure(file, false, error);
    return false;
  }
  // Only a file that holds the list becomes the list file: after a failed
  // save the next opening still reads the list from where it lies.
  path_ = file;
  wb_.settings.set(line::SmallStringsFile, path_);
  setWindowTitle(path_);
  Altered = false;
  return true;
}

void frmSmallStrings::FontForList() {
  if (!options_.chooseFont) return;
  const QString font = options_.chooseFont(this);
  if (font.isEmpty()) return;
  applyFont(font);
  wb_.settings.set(line::SmallStringsFont, font);
  showFont();
  Altered = true;
}

void frmSmallStrings::CharacterFromFont() {
  CharacterTableOptions options;
  options.targetFont = font_;
  options.insert = [this](const QString &character) { insertPlainCharacter(txtString, character); };
  frmASCIIBox::ask(std::move(options), this);
  txtString->setFocus();
}

void frmSmallStrings::showCount() { lblDisplay->setText(QString::number(lstClient->count())); }

void frmSmallStrings::showFont() { Label1->setText(QStringLiteral("Font :  ") + font_); }

void frmSmallStrings::applyFont(const QString &font) {
  font_ = font;
  if (font.isEmpty()) return;
  for (QWidget *w : {static_cast<QWidget *>(lstClient), static_cast<QWidget *>(txtString)}) {
    QFont f = w->font();
    f.setFamily(font);
    w->setFont(f);
  }
}

bool frmSmallStrings::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == lstClient && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus)) {
      Pick();
      return true;
    }
    if (watched == txtString && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      Add();
      return true;
    }
    if (watched == txtString && key->key() == Qt::Key_F6 && key->modifiers() == Qt::ShiftModifier) {
      CharacterFromFont();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmSmallStrings::done(int result) {
  Host::current().setValue(QStringLiteral("CallerCode"), 0);
  QDialog::done(result);
}

void InsertSmallString(Workbench &wb, frmSmallStrings::Options options) {
  const QString chosen = frmSmallStrings::ask(wb, std::move(options), &wb.main());
  DocumentWindow *w = wb.activeDocument();
  if (chosen.isEmpty() || !w) return;
  TextControl *box = w->rtfRichTextBox1;
  const int start = box->selStart();
  box->setSelText(chosen);
  if (const QString font = wb.settings.text(line::SmallStringsFont); !font.isEmpty()) {
    // The string's length in the text's places, where an emoji is one.
    const int length = controlLength(chosen);
    box->setSelStart(start);
    box->setSelLength(length);
    box->setFontName(font);
    box->setSelStart(start + length);
  }
  wb.MarkTextAltered(w);
}

}  // namespace vh::workbench
