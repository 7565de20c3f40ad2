/*
 * Stores the outcome that ends a request's InProgress state, with its error text.
 */
#include "engine/net/web_request.h"

namespace sc {

void WebRequest::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
}

}  // namespace sc
