#pragma once
// frmSmallStrings of the text tool: a list of short strings kept in a list
// file whose first line names the list's font; the string picked goes into
// the active text in the small-strings font.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::workbench {

class Workbench;

// No list of short strings comes near this size: a larger file is some
// other kind, which is refused before it is read into the window.
inline constexpr qint64 kSmallStringsFileLimit = qint64(16) << 20;

// A list file's contents: the font (the first line that is not empty and
// does not begin with ";") and the strings after it.
struct SmallStringsList {
  QString font;
  QStringList strings;
};
SmallStringsList parseSmallStringsList(const QStringList &lines);
// The lines written: the font, then every string.
QStringList smallStringsListLines(const SmallStringsList &list);
// Why a string cannot stand in the list ("" when it can): one beginning
// with ";" would be read back as a comment, one with a line break as two.
QString smallStringProblem(const QString &string);

class frmSmallStrings : public QDialog, public ModalDriver<frmSmallStrings> {
 public:
  struct Options {
    // The font-list window; "" when cancelled.
    std::function<QString(QWidget *owner)> chooseFont;
  };
  frmSmallStrings(Workbench &wb, Options options, QWidget *parent = nullptr);
  // The string picked, "" for none.
  static QString ask(Workbench &wb, Options options, QWidget *parent = nullptr);

  QListWidget *lstClient;
  QLineEdit *txtString;
  QPushButton *cmdAdd, *cmdRemove, *cmdOk, *cmdCancel, *cmdGetList, *cmdSave, *cmdFontForList, *cmdFontList;
  QLabel *lblDisplay, *Label1;

  QString path() const { return path_; }
  QStringList strings() const;
  bool Altered = false;
  QString Chosen;

  // False (after saying why) when the file was not read; the list stays.
  bool ReadList(const QString &file);
  void Add();
  void Remove();
  void Pick();
  void Cancel();
  // Esc and the close box: as Cancel.
  void reject() override;
  void LoadList();
  // False (after saying why) when nothing was written.
  bool Save();
  void FontForList();
  void CharacterFromFont();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showCount();
  void showFont();
  void applyFont(const QString &font);
  bool askSaveAltered();
  Workbench &wb_;
  Options options_;
  QString path_;
  QString font_;
  // The comment lines of the file read, written back ahead of the font when
  // the list is saved over that file.
  QStringList comments_;
  QString readFrom_;
};

// The Ctrl+9 insert: the window, then the chosen string in place of the
// selection, in the small-strings font.
void InsertSmallString(Workbench &wb, frmSmallStrings::Options options);

}  // namespace vh::workbench
