#pragma once
// What the help module (liborlesk_help.so) hands the program: the help window
// of a collection shown one of four ways.
#include <QString>

class QWidget;

class HelpService {
public:
    // Changes whenever the interface below does: a module of another build is refused.
    static constexpr int kInterfaceVersion = 1;

    enum Way { Contents, Search, Topic, PageOf };
    enum Shown { Page, NoPage, Unusable };

    virtual ~HelpService() = default;
    // Shows the collection's window the way asked (`text`: the key or the topic;
    // `inHand`: the window for PageOf). Unusable, with `problem` in the words
    // to tell the user, when the collection is missing or cannot be read.
    virtual Shown show(const QString& collection, Way way, const QString& text, const QWidget* inHand,
                       QString& problem) = 0;
    virtual void closeAll() = 0;
};

// What the module exports (see ProgramModule).
extern "C" void* orlesk_help_service(int interfaceVersion);
