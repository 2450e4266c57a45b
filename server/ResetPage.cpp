/*
 * Builds the HTML that answers a reset link: a form for the new password, or a heading with a
 * message. Both public functions pass a title and finished markup to page(), which wraps them in
 * the same document shell. Headings and messages go through escapeHtml() on the way.
 */
#include "server/ResetPage.h"

namespace cloudserver {

namespace {
// Reads the input once and writes to a separate string, so an ampersand it has just written is not
// escaped again. Both kinds of quote are covered, so the result also fits inside a quoted
// attribute.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Escapes the title but inserts content as markup, so callers escape plain text before passing it.
std::string page(std::string_view title, const std::string& content) {
    return "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           escapeHtml(title) +
           "</title></head>\n<body style=\"font-family: sans-serif; max-width: 28em; margin: 3em auto\">\n" +
           content + "\n</body></html>\n";
}
} // namespace

// The hidden field sends the token back with the new password in one POST.
std::string resetFormPage(std::string_view token) {
    return page("Vantrek: new password",
                "<h1>Choose a new password</h1>\n"
                "<form method=\"post\" action=\"/reset\">\n"
                "<input type=\"hidden\" name=\"token\" value=\"" +
                    std::string(token) +
                    "\">\n"
                    "<p><label>New password (6 characters or more)<br>"
                    "<input type=\"password\" name=\"password\" minlength=\"6\" required "
                    "autocomplete=\"new-password\"></label></p>\n"
                    "<p><button type=\"submit\">Save</button></p>\n</form>");
}

std::string resetMessagePage(std::string_view heading, std::string_view text) {
    return page(heading, "<h1>" + escapeHtml(heading) + "</h1>\n<p>" + escapeHtml(text) + "</p>");
}

} // namespace cloudserver
