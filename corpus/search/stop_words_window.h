#pragma once
// frmStopWords: switches the stop-word list on or off, chooses its file and
// its case rule, and lists the words it holds.

#include <QDialog>
#include <QString>
#include <functional>

#include "corpus/search/delimiters_window.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/frame/corpus_settings.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;

inline constexpr int kStopWordsHelpTopic = 14;

struct StopWordsWindowServices {
  // A file chooser in the numbered mode; the path or empty when cancelled.
  std::function<QString(int mode, const QString &proposal)> chooseFile;
  // Whether the program runs in the Fast Retrieval Mode; unset, the
  // settings line tells.
  std::function<bool()> fastRetrievalMode;
  // The settings window, shown after the fast-retrieval warning.
  std::function<void()> openSettings;
  std::function<void(int topic)> showContextHelp;
  DialogKeyHandler commonKeys;
};

// Reads the stop-word list file of the settings into the list, which
// heeds case as the settings say: nothing more when the path is empty or
// the file missing; a file on a CD-ROM drive is
// not read (the CD-ROM warning instead), an unreadable one is told.  True
// when the list was read.
bool loadStopWordList(const CorpusSettings &settings, corpus::StopWordList &stopWords);

class frmStopWords : public QDialog {
  Q_OBJECT
 public:
  frmStopWords(CorpusSettings &settings, corpus::StopWordList &stopWords, StopWordsWindowServices services = {},
               QWidget *parent = nullptr);

  void useStopWordListClicked();
  void heedCaseClicked();
  void getStopWordList();

  QCheckBox *chkUseStopWordList, *chkStopWordsHeedCase;
  QListWidget *StopWordList;
  QPushButton *cmdHelp, *cmdGetStopWordList, *cmdClose;

 private:
  CorpusSettings &settings_;
  corpus::StopWordList &stopWords_;
  StopWordsWindowServices services_;

  void buildControls();
  void readAndShowList();
};

}  // namespace vh::corpus
