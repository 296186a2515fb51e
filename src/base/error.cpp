/*
 * Builds Error nodes, walks their cause chains for Is, and keeps the end-of-data sentinels in
 * function-local statics, so each is made once and keeps a single identity.
 */
#include "base/error.h"

namespace halvenrook::base {

Error Error::New(std::string message) {
  return Error(std::make_shared<const Node>(Node{std::move(message), nullptr}));
}

Error Error::Wrap(std::string message, Error cause) {
  return Error(std::make_shared<const Node>(
      Node{std::move(message), std::make_shared<const Error>(std::move(cause))}));
}

bool Error::Is(const Error& target) const noexcept {
  for (const Error* e = this; e != nullptr; e = e->Cause()) {
    // The comparison is by node pointer, so an error with the same text made elsewhere never
    // matches.
    if (e->node_ == target.node_) return true;
  }
  return false;
}

const Error& ErrEOF() {
  static const Error err = Error::New("EOF");
  return err;
}

const Error& ErrUnexpectedEOF() {
  static const Error err = Error::New("unexpected EOF");
  return err;
}

}  // namespace halvenrook::base
