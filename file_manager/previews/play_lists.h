#pragma once
// frmVideoList and frmPlayList: the twin play-list windows of video and of
// sound files.  Each keeps its list in a list file of its own (written
// whole when the window closes), takes over the matching files selected in
// the main window's list when it opens, and plays the selected entries:
// videos by the video program of the settings (the path its one argument),
// sounds one after another in the shared sound window frmToneCue, at the
// user's wish in an endless loop.  F12 ("&Play ...") plays as Enter does.
//
// An entry is the file name, " -|- " and the folder with its final "/".
// Settings by role: "VideoList.File" / "SoundList.File" (the list paths),
// "VideoProgram", "SoundList.Loop", and the places "VideoList.Left", ...,
// "SoundList.Left", ... (twips).

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

enum class PlayListKind { Video, Sound };

// " -|- "
inline constexpr char kPlayListSeparator[] = " -|- ";
QString playListEntry(const QString &name, const QString &folder);
// The part after the first separator followed by the part before it; an
// entry without a separator is a path as it stands.
QString playListEntryPath(const QString &entry);
// Every line not beginning with ";" (empty ones too), in file order.
QStringList parsePlayList(const QByteArray &bytes);
// The lines beginning with ";", in file order: no entries, but the user's
// own, written back ahead of the entries.
QStringList playListComments(const QByteArray &bytes);
// Whether the upper-cased name holds one of the kind's endings anywhere.
bool isPlayListMedia(const QString &name, PlayListKind kind);
// The default list file in the program folder.
QString defaultPlayListFile(PlayListKind kind);

struct PlayListServices {
  QString mainFolder;
  QStringList mainSelection;  // the selected names of the main window's list
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> pickFile;
  std::function<void(QWidget *window)> showSettings;
};

class frmPlayList : public QDialog {
 public:
  frmPlayList(PlayListKind kind, PlayListServices services, QWidget *parent = nullptr);

  PlayListKind kind() const { return kind_; }
  QMenuBar *menuBar = nullptr;
  QGroupBox *Frame1 = nullptr;
  QListWidget *lstCollectTracks = nullptr;
  QCheckBox *chkPlaylistLoop = nullptr;  // the sound list's only
  QPushButton *cmdGetList, *cmdSave, *cmdInfo, *cmdSettings, *cmdExit, *cmdDelete, *cmdEmpty, *cmdPlayFiles,
      *ImageUp, *ImageDown;

  QAction *action(const QString &caption) const;
  QString listPath() const;
  QStringList entries() const;

  bool ReadListFile();
  bool WriteListFile();
  void TakeOverMainSelection(const QString &folder, const QStringList &names);
  void OpenList();
  void SaveList();
  void FileInfo();
  void MoveUp();
  void MoveDown();
  void DeleteEntry();
  void EmptyList();
  void Play();
  void RenewFrameCaption();

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void PlayVideos();
  void PlaySounds();
  QString role(const char *name) const;
  PlayListKind kind_;
  PlayListServices services_;
  QHash<QString, QAction *> actions_;
  QStringList comments_;  // of the list file last read
  bool playing_ = false;
};

// The main window's command for the kind: the warning without a file
// list, else the window (one of each kind, modeless), brought to the front
// when it is open already.
void ShowPlayList(frmFileManager &main, PlayListKind kind);

}  // namespace vh::shelver
