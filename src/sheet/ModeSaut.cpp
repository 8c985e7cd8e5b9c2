#include "sheet/ModeSaut.h"

#include "platform/vb/Error.h"

#include <exception>

namespace sheet {

namespace {
int numeroDe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const vb::Error& err) {
        return err.number();
    } catch (...) {
        return vb::err::InvalidProcedureCall;
    }
}
} // namespace

bool ModeSaut::fait(const std::function<void()>& instruction) {
    try {
        instruction();
        return true;
    } catch (...) {
        Err = numeroDe(std::current_exception());
        return false;
    }
}

bool ModeSaut::si(const std::function<bool()>& condition) {
    try {
        return condition();
    } catch (...) {
        Err = numeroDe(std::current_exception());
        return true;
    }
}

} // namespace sheet
