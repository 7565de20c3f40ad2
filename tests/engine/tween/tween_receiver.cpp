/*
 * Makes the receiver's callbacks reachable by the names that the tween tests pass as strings for
 * onUpdate and onComplete, such as "Take".
 */
#include "tests/engine/tween/tween_receiver.h"

namespace sc::test {

SC_DEFINE_METHODS(TweenReceiver, Component, SC_METHOD(TweenReceiver, Take), SC_METHOD(TweenReceiver, TakeInt),
                  SC_METHOD(TweenReceiver, TakeVector2), SC_METHOD(TweenReceiver, TakeColor),
                  SC_METHOD(TweenReceiver, Done), SC_METHOD(TweenReceiver, DoneWith),
                  SC_METHOD(TweenReceiver, StartReturn));

}  // namespace sc::test
