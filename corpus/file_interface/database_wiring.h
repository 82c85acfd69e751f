#pragma once
// The main window's commands on the dataset's dBASE tables and outputs:
// "Load a &database" (F4) and a table node, "&Locate string in database",
// "Extract &records from databases", "&Output all databases as text",
// "Output &file directory" and "Copy c&hecked files to output folder".

#include <QString>

namespace vh::corpus {

class CorpusMainWindow;

// The question of "Output &file directory".
QString outputFolderQuestion(const QString &outputFolder);

// Registers the commands with the main window; lives as long as it.
void installDatabaseWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
