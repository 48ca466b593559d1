#pragma once
// The program's start: one guarded block sets the application object up, creates the main
// window and runs the message loop. A platform exception that leaves any of these steps is
// shown in the standard error box and skips the rest (no window opens after a failed
// creation); other exceptions pass on. The result is 0 in every case.

#include "Exceptions.h"
#include "TApplication.h"

template <class Form>
int StartUp(TApplication& application, Form*& mainForm)
{
    try {
        application.Initialize();
        application.Title = QStringLiteral("Kelvorn");
        application.CreateForm(mainForm);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
