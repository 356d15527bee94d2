/*
 * Talks to the X server over the connection that Qt owns, finding the xcb functions by name among
 * the libraries already loaded. Ask sends a question and gives its sequence number; the caller
 * then hands that number to Answered until it returns true, or to Forget to give up the answer.
 * Without a connection or the wanted function, each call returns at once.
 */
#include "C_TXServer.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <dlfcn.h>

namespace {

#if QT_CONFIG(xcb)
xcb_connection_t* fl_Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Fn>
Fn fl_Function(const char* sName)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, sName));
}

// Has the layout of the cookies xcb returns by value, a single sequence number, so that Ask can
// call through a plain function pointer.
struct TCookie {
    unsigned int sequence;
};
#endif

} // namespace

void C_TXServer::Flush()
{
#if QT_CONFIG(xcb)
    using FnFlush = int (*)(xcb_connection_t*);
    static const auto fnFlush = fl_Function<FnFlush>("xcb_flush");
    if (xcb_connection_t* connection = fl_Connection(); connection && fnFlush)
        fnFlush(connection);
#endif
}

bool C_TXServer::Ask(unsigned& uQuestion)
{
#if QT_CONFIG(xcb)
    // The cheapest request with an answer.
    using FnAsk = TCookie (*)(xcb_connection_t*);
    static const auto fnAsk = fl_Function<FnAsk>("xcb_get_input_focus");
    xcb_connection_t* connection = fl_Connection();
    if (!connection || !fnAsk)
        return false;
    uQuestion = fnAsk(connection).sequence;
    Flush();
    return true;
#else
    Q_UNUSED(uQuestion);
    return false;
#endif
}

bool C_TXServer::Answered(unsigned uQuestion)
{
#if QT_CONFIG(xcb)
    using FnPoll = int (*)(xcb_connection_t*, unsigned int, void**, void**);
    static const auto fnPoll = fl_Function<FnPoll>("xcb_poll_for_reply");
    xcb_connection_t* connection = fl_Connection();
    // True ends a caller's wait where no answer can come.
    if (!connection || !fnPoll)
        return true;
    void* reply = nullptr;
    void* error = nullptr;
    if (!fnPoll(connection, uQuestion, &reply, &error))
        return false;
    // xcb leaves the reply and the error to the caller to free; free accepts the one that stayed
    // null.
    std::free(reply);
    std::free(error);
    return true;
#else
    Q_UNUSED(uQuestion);
    return true;
#endif
}

void C_TXServer::Forget(unsigned uQuestion)
{
#if QT_CONFIG(xcb)
    using FnDiscard = void (*)(xcb_connection_t*, unsigned int);
    static const auto fnDiscard = fl_Function<FnDiscard>("xcb_discard_reply");
    if (xcb_connection_t* connection = fl_Connection(); connection && fnDiscard)
        fnDiscard(connection, uQuestion);
#else
    Q_UNUSED(uQuestion);
#endif
}
