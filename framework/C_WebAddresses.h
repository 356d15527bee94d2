#pragma once
// The program's web pages, kept in this one place. They are written without a scheme, as the link
// labels show them; fnExecuteInternetCommand puts "http://" in front when it opens one.
#include <QString>

inline QString fnWebHomePage() { return QStringLiteral("www.tessaline.org"); }
inline QString fnWebNewsletter() { return QStringLiteral("www.tessaline.org/newsletter"); }
inline QString fnWebFacebook() { return QStringLiteral("www.facebook.com/TessalineGame"); }
inline QString fnWebTwitter() { return QStringLiteral("twitter.com/TessalineGame"); }
inline QString fnWebGraphicsPackDownload() { return QStringLiteral("www.tessaline.org/graphics-pack"); }
