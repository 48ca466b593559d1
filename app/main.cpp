// The entry function: one guarded block sets the application up, creates the main window
// and runs the message loop. A failure there is shown in the standard error box, and the
// program still ends with 0.
#include "Exceptions.h"
#include "TApplication.h"
#include "Tmainform.h"

#include <QApplication>

TMainForm* MainForm = nullptr;

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    TApplication application;
    try {
        Application->Initialize();
        Application->Title = QStringLiteral("Kelvorn");
        Application->CreateForm(MainForm);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
