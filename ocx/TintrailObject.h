// The COM object of the control Tintrail: its dual interface _Tintrail, its events, its
// persistence, and what an ActiveX container needs to embed, activate and draw it.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "Orvo_Tintrail_h.h"
#include "control/Tintrail.h"
#include "model/PropertyKind.h"
#include "ocx/ContainerHost.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/Object.h"
#include "platform/com/ObjectSafety.h"

namespace tintrail::ocx {

// The type library's enumerations as its header declares them, under the names of
// model/EnumerationList.h (which would otherwise name the core's own); each member's value is
// held against the list.
#define TINTRAIL_ENUMERATION(Type) using Type = ::Type;
#define TINTRAIL_MEMBER(Type, Name, Value) \
  static_assert(::Name == Value && std::is_same_v<decltype(::Name), ::Type>);
#define TINTRAIL_END(Type)
#include "model/EnumerationList.h"
#undef TINTRAIL_ENUMERATION
#undef TINTRAIL_MEMBER
#undef TINTRAIL_END

// OLEMISC bits of the control's content aspect.
inline constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                     OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                     OLEMISC_SETCLIENTSITEFIRST;

class TintrailObject final
    : public com::Object<TintrailObject, _Tintrail, IProvideClassInfo2, IConnectionPointContainer,
                         IPersistPropertyBag, IPersistStreamInit, IOleObject, IOleInPlaceObject,
                         IOleInPlaceActiveObject, IOleControl, IViewObject2,
                         ISpecifyPropertyPages, IQuickActivate, IPerPropertyBrowsing,
                         IObjectSafety>,
      private ContainerLink {
 public:
  static HRESULT Create(REFIID iid, void** out);
  static std::span<const com::InterfaceRow> Interfaces();
  TintrailObject();

  // IDispatch, through the type library's description of _Tintrail.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep,
                                   UINT* argErr) override;

  // _Tintrail: the 41 properties of model/PropertyList.h, defined in Properties.cpp. An
  // accessor that the type library's interface lacks, or types otherwise, fails to compile.
#define TINTRAIL_GET_PUT(Name, Kind, Type)                  \
  HRESULT STDMETHODCALLTYPE get_##Name(Type* out) override; \
  HRESULT STDMETHODCALLTYPE put_##Name(Type value) override;
#define TINTRAIL_GET_PUTREF(Name, Kind, Type)                \
  HRESULT STDMETHODCALLTYPE get_##Name(Type** out) override; \
  HRESULT STDMETHODCALLTYPE putref_##Name(Type* value) override;
#define TINTRAIL_GET_ONLY(Name, Kind, Type) \
  HRESULT STDMETHODCALLTYPE get_##Name(Type* out) override;
#define TINTRAIL_PROPERTY TINTRAIL_ACCESSORS_OF
#include "model/PropertyList.h"
#undef TINTRAIL_PROPERTY
#undef TINTRAIL_GET_PUT
#undef TINTRAIL_GET_PUTREF
#undef TINTRAIL_GET_ONLY

  // IProvideClassInfo2
  HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** out) override;
  // Lets a container learn the IID of the default event interface, to pass to FindConnectionPoint,
  // without walking the type information.
  HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* out) override;

  // IConnectionPointContainer
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

  // IPersist, IPersistPropertyBag, IPersistStreamInit
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* out) override;
  // Both IPersistPropertyBag and IPersistStreamInit declare InitNew, and this one override answers
  // for both. A container calls either InitNew or a Load on a new object, not both.
  HRESULT STDMETHODCALLTYPE InitNew() override;
  HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) override;
  // With clearDirty FALSE the container is saving a copy elsewhere, so the object has to stay
  // dirty.
  HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;
  // Answers S_OK for dirty and S_FALSE for unchanged. Both are success codes, so SUCCEEDED cannot
  // tell them apart.
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) override;
  // A container may allocate a fixed buffer from this figure, so it must not be smaller than what
  // Save writes to a stream.
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;

  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** out) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR app, LPCOLESTR obj) override;
  HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) override;
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** out) override;
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, BOOL creation, DWORD) override;
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject** out) override;
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index,
                                   HWND parent, LPCRECT rect) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** out) override;
  HRESULT STDMETHODCALLTYPE Update() override;
  HRESULT STDMETHODCALLTYPE IsUpToDate() override;
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* out) override;
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* out) override;
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** out) override;
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override;

  // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT pos, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL activate) override;
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL activate) override;
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT rect, IOleInPlaceUIWindow* window,
                                         BOOL frame) override;
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override;

  // IOleControl
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) override;
  // The id is DISPID_UNKNOWN when several ambient properties changed at once, so a test for one id
  // must let that value through too.
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID dispid) override;
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL freeze) override;

  // IViewObject2
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo,
                                 DVTARGETDEVICE* target, HDC targetDC, HDC dc,
                                 LPCRECTL bounds, LPCRECTL windowBounds,
                                 BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR),
                                 ULONG_PTR contArg) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD aspect, LONG index, void* aspectInfo,
                                        DVTARGETDEVICE* target, HDC targetDC,
                                        LOGPALETTE** out) override;
  // Not supported: sets the cookie to 0 and returns E_NOTIMPL, as Unfreeze does, so the container
  // has to keep its own copy if it needs a still picture.
  HRESULT STDMETHODCALLTYPE Freeze(DWORD aspect, LONG index, void* aspectInfo,
                                   DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD cookie) override;
  // Holds a single sink: a new one replaces the last, and null ends the notifications. Aspects
  // without DVASPECT_CONTENT are refused before anything changes. With ADVF_PRIMEFIRST,
  // ViewChanged runs at once, after sink and flags are stored.
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  // Each pointer may be null. The aspect reported is DVASPECT_CONTENT even when no sink is set.
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** out) override;
  // Passes aspect and size to the IOleObject form and ignores the rest, so both interfaces report
  // the same extent.
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target,
                                      LPSIZEL size) override;

  // ISpecifyPropertyPages
  HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) override;

  // IPerPropertyBrowsing, in PropertyBrowsing.cpp: the page of each property a page shows,
  // the stock pages of colours and pictures, the enumerations' names, the pictures' kinds.
  HRESULT STDMETHODCALLTYPE GetDisplayString(DISPID dispid, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE MapPropertyToPage(DISPID dispid, CLSID* out) override;
  HRESULT STDMETHODCALLTYPE GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings,
                                                 CADWORD* cookies) override;
  HRESULT STDMETHODCALLTYPE GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* out) override;

  // IObjectSafety: safe for scripting through IDispatch, safe for initialization through
  // IPersistPropertyBag and IPersistStreamInit.
  HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID iid, DWORD* supported,
                                                      DWORD* enabled) override;
  HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID iid, DWORD mask,
                                                      DWORD enabled) override;

  // IQuickActivate
  HRESULT STDMETHODCALLTYPE QuickActivate(QACONTAINER* container, QACONTROL* control) override;
  HRESULT STDMETHODCALLTYPE SetContentExtent(LPSIZEL size) override;
  HRESULT STDMETHODCALLTYPE GetContentExtent(LPSIZEL size) override;

 private:
  ~TintrailObject() override;

  // ContainerLink
  void PropertyChanged(DISPID dispid) override;
  void Event(DISPID dispid) override;
  void TellContainerModeless(bool enable) override;
  void FocusChanged(bool gained) override;
  void ActivateForInput() override;
  IUnknown& Owner() override;

  // The work of IPersistPropertyBag's and IPersistStreamInit's Load and Save.
  HRESULT LoadBag(IPropertyBag* bag, IErrorLog* log);
  HRESULT SaveBag(IPropertyBag* bag, BOOL clearDirty);
  HRESULT LoadStream(IStream* stream);
  HRESULT SaveStream(IStream* stream, BOOL clearDirty);
  // The end of both loads: the values stored as ReadProperties stores them, the object
  // initialised and clean, its view told.
  HRESULT ReadValues(const PropertyBag& values);
  // The bytes Save writes for the state now, in the stream's format.
  HRESULT StreamBytes(std::vector<uint8_t>& bytes);

  HRESULT LoadTypeInfo();
  bool Answers(REFIID iid);  // whether QueryInterface answers iid
  // A container that neither calls InitNew nor loads the object (a script's CreateObject)
  // gets the properties InitNew would give, on first use.
  void EnsureInitialized();
  // The accessors' common frame, inside the object's boundary: the pointer checked, the object
  // initialised, the control's typed get or put called.
  template <class T, class Get>
  HRESULT Read(T* out, Get get);
  template <class Put>
  HRESULT Write(Put put);

  enum class Activation { InPlace, UserInterface };
  HRESULT Activate(Activation how);
  HRESULT ActivateInPlace();
  HRESULT ActivateUserInterface();
  SIZE ExtentPixels();
  void ReadUserMode();
  void ViewChanged();

  ContainerHost m_host;
  Tintrail m_control;
  com::ConnectionPoint m_events;
  com::ConnectionPoint m_propertyNotify;
  com::SafetyOptions m_safety;
  com::ComPtr<ITypeInfo> m_typeInfo;
  com::ComPtr<IOleClientSite> m_site;
  com::ComPtr<IOleInPlaceSite> m_inPlaceSite;
  com::ComPtr<IOleInPlaceFrame> m_frame;
  com::ComPtr<IOleInPlaceUIWindow> m_uiWindow;
  com::ComPtr<IOleAdviseHolder> m_oleAdvise;
  com::ComPtr<IAdviseSink> m_viewSink;
  DWORD m_viewAdviseFlags = 0;
  SIZEL m_extent{};  // HIMETRIC
  bool m_initialized = false;
  bool m_dirty = false;
  // Decides where Draw takes its size from: the client area of the host's window when true,
  // m_extent when false. It must be true only while that window exists; otherwise the rectangle
  // stays empty and Draw returns S_OK with nothing drawn.
  bool m_inPlaceActive = false;
  bool m_uiActive = false;
  // A count rather than a flag, because freezes nest: after TRUE, TRUE, FALSE one is still in
  // force.
  LONG m_freezeEvents = 0;
};

}  // namespace tintrail::ocx
