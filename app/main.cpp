// The entry function.
#include "StartUp.h"
#include "Tmainform.h"

#include <QApplication>

TMainForm* MainForm = nullptr;

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    TApplication application;
    // StartUp's result is the process exit status; MainForm is handed to it.
    return StartUp(application, MainForm);
}
