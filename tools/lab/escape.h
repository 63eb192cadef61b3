#pragma once
// Text from outside the lab, a record file's bytes, as the lab reports it:
// every byte visible and every report valid JSON, whatever the file holds.

#include <string>

namespace tamblor::lab {

// The token with each control character, each byte that is not part of a
// valid UTF-8 sequence and each backslash written as an escape (\x01, \xE9,
// \\), so that what is reported can be seen and told apart.
std::string shown_token(const std::string& raw);

// A JSON string literal of the text: quotes, backslashes and control
// characters escaped (a line break as \n), any byte that is not part of a
// valid UTF-8 sequence as \ufffd.
std::string json_string(const std::string& text);

} // namespace tamblor::lab
