#pragma once
// The few X requests the program makes on Qt's own connection to the X server, through the X library
// Qt has loaded already (the program does not link it). Each does nothing where the program does not
// run on X.
class C_TXServer {
public:
    // Sends the server what Qt still holds in its buffer.
    static void Flush();
    // Sends a question that the server answers once it has done every request sent before it; gives
    // its number. False where there is no X connection.
    static bool Ask(unsigned& uQuestion);
    // Whether the answer to the question has come; takes it when it has. Never waits.
    static bool Answered(unsigned uQuestion);
    // The answer to the question is of no more use: it is dropped when it comes.
    static void Forget(unsigned uQuestion);
};
