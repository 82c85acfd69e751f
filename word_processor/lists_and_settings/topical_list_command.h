#pragma once
// VH_Scribe's topical list: the window from the main window's "&Topical
// list of files" and from a document's "&Add to topical list", the file
// picker its file questions use, and the loading of the chosen entry.

#include <QString>
#include <QStringList>

class QWidget;

namespace vh::scribe {

// Shows the topical list; with `addPaths` not empty they are added when it
// opens.  An entry chosen for loading is opened in a new document window
// unless it is open already.  Returns the window's result (99: loaded).
int ShowTopicalList(QWidget *owner, const QStringList &addPaths = {});
// The same window without the loading: the entry chosen for loading
// (unquoted), "" when none; *result gets the window's result.
QString ChooseFromTopicalList(QWidget *owner, const QStringList &addPaths, int *result);
// "&Your current text files": the chosen file opened and added to the
// recent files.
void ShowCurrentFiles(QWidget *owner);

}  // namespace vh::scribe
