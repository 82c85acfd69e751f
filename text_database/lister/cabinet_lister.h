#pragma once
// VH_Cabinet's one file window is the suite's tree file picker with the
// directory lister's ways.  This program talks to it through the values
// "PickerMode" (1 for a save), "PickerPattern", "PickerCaption" and
// "ProposedFileName", and reads back "ChosenPath", "ChosenCount" and
// "ChosenPaths" (every chosen file in list order); its thirteen patterns
// are offered in the pattern box.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/tree_file_picker.h"

class QWidget;

namespace vh::cabinet {

QStringList cabinetListerPatterns();
TreePickerOptions cabinetListerOptions();

// The settings role of the lister's file pattern: each command sets it
// before the lister opens, the lister shows that pattern, and it holds
// "0" once the lister has closed.
inline constexpr char kPatternRole[] = "Picker.Pattern";
void SetListerPattern(const QString &pattern);

// Shows the lister with the request values as the caller set them, the
// pattern taken from its settings role, keeping and restoring the current
// folder around it.  `saveNameRule`: the path a save's chosen name is
// written under, which the overwrite question asks about.
// `proposedFolderStarts`: the lister opens in the proposed file's folder.
void ShowCabinetLister(QWidget *owner, std::function<QString(const QString &)> saveNameRule = {},
                       bool proposedFolderStarts = false);

// One file asked of the lister: its pattern and caption, open or save
// mode (a save proposes `proposed`); the chosen path, nothing when none
// was chosen.  The current folder is the same afterwards.
std::optional<QString> AskListerForFile(QWidget *owner, const QString &pattern, const QString &caption,
                                        bool save = false, const QString &proposed = QString());

// "&Directory lister": the lister on "*.*" with the caption "Directory
// lister" for browsing; what it hands back is not used.
void ShowDirectoryLister(QWidget *owner);

// The neighbours the lister starts (find text, find files, webmail, the
// user's browser, the second family's launcher), which the frame hands in
// at start-up.
void setListerPrograms(TreePickerOptions::ListerPrograms programs);

// The path of the recent-files list, which the frame sets at start-up.
QString RecentFilesListPath();
void setRecentFilesListPath(const QString &path);

}  // namespace vh::cabinet
