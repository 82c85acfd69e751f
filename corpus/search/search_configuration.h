#pragma once
// Search configurations: sets of search parameters kept in small ".cfg"
// text files, 26 entries of a label line ("=> Search range:") and a value
// line each, and the chooser that lists a folder of them.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;

namespace config_line {
inline constexpr int ConfigurationFile = 477, ConfigurationFolder = 478;
}

inline constexpr int kConfigurationEntries = 26;
// The label lines, in file order.
const QStringList &configurationLabels();

// The file: each label and its value, CR LF after every line; Windows-1252
// where a line fits, else that line in UTF-8, so no character of a search
// string or list path is lost.
QByteArray writeConfiguration(const QStringList &values);
// The values, numbered from 0: the line right after a label is its value,
// whatever it begins with (a ";" delimiter, a string "=>x", an empty line),
// unless it is a ";" line with a value still to come before the next label
// (a comment put between a label and its value); comment lines (";")
// elsewhere and empty lines elsewhere are skipped, other lines count as the
// next value.  At most 26 values.  Lines end at CR LF, CR or LF; each is
// UTF-8 where it is valid UTF-8, else Windows-1252; a leading byte-order
// mark is the file's own.  (A file in UTF-16 or UTF-32 is made UTF-8 by
// readConfigurationFile.)
QStringList readConfigurationValues(const QByteArray &bytes);

// No configuration comes near this size; a larger file chosen as one is
// some other kind, never read into memory.
inline constexpr qint64 kLargestConfigurationBytes = qint64(1) << 20;
// The bytes of a configuration as readConfigurationValues takes them: a
// file only, never a pipe or device; no larger than the limit above; no
// zero byte in it; UTF-16 and UTF-32 read by their characters.  False with
// the reason when the file is not taken.
bool readConfigurationFile(const QString &path, QByteArray *bytes, QString *reason);

// The range option of entry 0, by range code, and back (-1 for none).
QString configurationRangeText(int range);
int configurationRange(const QString &text);
// The position of entries 2 and 4, 0 to 3, and back (-1 for none).
QString configurationPositionText(int position);
int configurationPosition(const QString &text);

// A name given for a save: ".cfg" added unless it ends in ".cfg" in any case.
QString withConfigurationExtension(const QString &path);

// frmConfigGetFile: the files of the configuration folder, the selected
// one's text beside them; accepted with a file chosen into the setting.
class frmConfigGetFile : public QDialog, public ModalDriver<frmConfigGetFile> {
  Q_OBJECT
 public:
  using ChooseFile = std::function<QString(int mode, const QString &proposal)>;
  frmConfigGetFile(CorpusSettings &settings, ChooseFile chooseFile, QWidget *parent = nullptr);
  // True when a configuration was chosen (it is in the setting then).
  static bool ask(CorpusSettings &settings, ChooseFile chooseFile, QWidget *parent = nullptr);

  void showFolder();
  void selectFile(int row);
  void getPath();
  void getFromDirectory();
  void loadPreset();
  bool accepted() const { return accepted_; }

  QLabel *lblConfigFilesPath;
  QListWidget *File1;
  QPlainTextEdit *txtConfigFile;
  QPushButton *cmdGetPath, *cmdGetFromDir, *cmdLoadPreset, *cmdCancel;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  CorpusSettings &settings_;
  ChooseFile chooseFile_;
  QString selected_;
  bool accepted_ = false;
};

}  // namespace vh::corpus
