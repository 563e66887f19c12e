/*
 * Wraps a provider to log, time or partly answer its requests. ProviderDecorator creates the inner
 * provider and forwards requests to it through around(), so that logging and timing take one
 * function and not one per request. LoggedProvider and PerfmonDecorator rethrow what a request
 * throws, so the caller sees the same failure as without them. AutostartDecorator leaves around()
 * plain and overrides four requests instead, answering for its one instance from a collection of
 * its own and falling back on the base class for the rest.
 */
#include "zokbase/Decorators.h"

#include <chrono>

#include "description/Description.h"

namespace ZOK {

// The created provider must have all four interfaces: a dynamic_cast to a reference throws
// std::bad_cast for a missing one, and construction fails. The references point into *_inner, so
// _inner must be declared, and thus initialized, before them.
ProviderDecorator::ProviderDecorator(const CmpiBroker& broker, const Logger& log, ProviderCallback create)
    : _broker(broker),
      _log(log),
      _inner(create(broker, log)),
      _instances(dynamic_cast<CmpiInstanceProvider&>(*_inner)),
      _associations(dynamic_cast<CmpiAssociationProvider&>(*_inner)),
      _indications(dynamic_cast<CmpiIndicationProvider&>(*_inner)),
      _methods(dynamic_cast<CmpiMethodProvider&>(*_inner)) {}

// The reason for the call takes the place of a class name as the subject.
void ProviderDecorator::cleanup(const CmpiContext& context, bool terminating) {
    around("cleanup", terminating ? "terminating" : "idle", [&] { _inner->cleanup(context, terminating); });
}

void ProviderDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          CmpiObjectPathResult& result) {
    around("enumInstanceNames", classPath.getClassName(),
           [&] { _instances.enumInstanceNames(context, classPath, result); });
}

void ProviderDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                      const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    around("enumInstances", classPath.getClassName(),
           [&] { _instances.enumInstances(context, classPath, properties, result); });
}

void ProviderDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    around("getInstance", path.getClassName(), [&] { _instances.getInstance(context, path, properties, result); });
}

void ProviderDecorator::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                    const AssociatorFilter& filter, const CmpiPropertyList& properties,
                                    CmpiInstanceResult& result) {
    around("associators", path.getClassName(),
           [&] { _associations.associators(context, path, filter, properties, result); });
}

void ProviderDecorator::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const AssociatorFilter& filter, CmpiObjectPathResult& result) {
    around("associatorNames", path.getClassName(),
           [&] { _associations.associatorNames(context, path, filter, result); });
}

void ProviderDecorator::references(const CmpiContext& context, const CmpiObjectPath& path,
                                   const ReferenceFilter& filter, const CmpiPropertyList& properties,
                                   CmpiInstanceResult& result) {
    around("references", path.getClassName(),
           [&] { _associations.references(context, path, filter, properties, result); });
}

void ProviderDecorator::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                       const ReferenceFilter& filter, CmpiObjectPathResult& result) {
    around("referenceNames", path.getClassName(), [&] { _associations.referenceNames(context, path, filter, result); });
}

// Like the other indication requests, this one carries no path, so around() gets an empty subject.
void ProviderDecorator::authorizeFilter(const CmpiContext& context) {
    around("authorizeFilter", {}, [&] { _indications.authorizeFilter(context); });
}

void ProviderDecorator::mustPoll(const CmpiContext& context) {
    around("mustPoll", {}, [&] { _indications.mustPoll(context); });
}

void ProviderDecorator::activateFilter(const CmpiContext& context) {
    around("activateFilter", {}, [&] { _indications.activateFilter(context); });
}

void ProviderDecorator::deActivateFilter(const CmpiContext& context) {
    around("deActivateFilter", {}, [&] { _indications.deActivateFilter(context); });
}

void ProviderDecorator::enableIndications(const CmpiContext& context) {
    around("enableIndications", {}, [&] { _indications.enableIndications(context); });
}

void ProviderDecorator::disableIndications(const CmpiContext& context) {
    around("disableIndications", {}, [&] { _indications.disableIndications(context); });
}

// The subject is the method's name here, not the class of the path.
void ProviderDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                     const CmpiArgs& arguments, CmpiMethodResult& result) {
    around("invokeMethod", method, [&] { _methods.invokeMethod(context, path, method, arguments, result); });
}

LoggedProvider::~LoggedProvider() {
    log().info("released after %u factory calls", getRefcount());
}

// Logs the request before it runs, so one that never returns still leaves a trace. Failures are
// rethrown as they came; an exception of neither type below passes through without a second line.
void LoggedProvider::around(const char* operation, const CmpiName& subject, const std::function<void()>& request) {
    log().info("%s(%s)", operation, subject.c_str());
    try {
        request();
    } catch (const CmpiStatus& status) {
        // Mostly the client's mistake; a provider that fails of itself has logged an error already.
        log().info("%s(%s) failed: %s", operation, subject.c_str(), status.str().c_str());
        throw;
    } catch (const std::exception& error) {
        log().error("%s(%s) failed: %s", operation, subject.c_str(), error.what());
        throw;
    }
}

void PerfmonDecorator::around(const char* operation, const CmpiName& subject, const std::function<void()>& request) {
    // The steady clock does not jump when the system time is set, so the difference is the time
    // that really passed.
    const auto start = std::chrono::steady_clock::now();
    const auto report = [&] {
        // Converted to fractional milliseconds: 1,234,567 ns is logged as 1.235 ms.
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        log().info("%s(%s) took %.3f ms", operation, subject.c_str(), taken.count());
    };
    try {
        request();
    } catch (...) {
        // A failed request is timed too, then its exception goes on unchanged.
        report();
        throw;
    }
    report();
}

// The autostart instance must not be null. Its class name is read in the initializer list, before
// the body gives the instance to the collection.
AutostartDecorator::AutostartDecorator(const CmpiBroker& broker, const Logger& log,
                                       std::unique_ptr<CmpiManagedInstance> autostart, ProviderCallback create)
    : ProviderDecorator(broker, log, create), _autostartClass(autostart->getClassName()), _autostart(log) {
    _autostart.createInstance(std::move(autostart));
}

void AutostartDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
    // Only this class is answered here, without asking the inner provider; any other class is
    // passed on unchanged.
    if (classPath.getClassName() == _autostartClass) {
        _autostart.enumInstanceNames(result, classPath);
    } else {
        ProviderDecorator::enumInstanceNames(context, classPath, result);
    }
}

void AutostartDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                       const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    if (classPath.getClassName() == _autostartClass) {
        _autostart.enumInstances(result, classPath, properties);
    } else {
        ProviderDecorator::enumInstances(context, classPath, properties, result);
    }
}

void AutostartDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    // Goes by the whole path, not just by the class as the enumerations do: a path of the
    // autostart class that names no visible instance here is still passed to the inner provider.
    if (!_autostart.getInstance(result, path, properties)) {
        ProviderDecorator::getInstance(context, path, properties, result);
    }
}

void AutostartDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                      const CmpiArgs& arguments, CmpiMethodResult& result) {
    // The refresh comes before the call is passed on, so the inner provider meets the new
    // descriptions. The path is not checked, so this happens whatever object the method is invoked
    // on.
    if (method == "PerformWork") {
        description::refresh();  // the described hardware changes between passes
    }
    ProviderDecorator::invokeMethod(context, path, method, arguments, result);
}

// Adds nothing: this decorator changes single requests, and the rest run as they are.
void AutostartDecorator::around(const char* /*operation*/, const CmpiName& /*subject*/,
                                const std::function<void()>& request) {
    request();
}

}  // namespace ZOK
