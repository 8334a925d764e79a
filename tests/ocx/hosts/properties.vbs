' The control created by its ProgID from VBScript, its properties put and got with the
' script's own conversions. A script's CreateObject calls no InitNew; the control then holds
' the properties InitNew gives. Every check prints a line only when it fails, and the last line
' is "done": the script host swallows script errors, so a missing last line is a failure.
Option Explicit
Dim t, failures
failures = 0

Sub Check(name, got, expected)
  If CStr(got) <> CStr(expected) Then
    WScript.Echo "FAIL " & name & ": " & CStr(got) & " instead of " & CStr(expected)
    failures = failures + 1
  End If
End Sub

Set t = CreateObject("Orvo_Tintrail.Tintrail")
Check "Max holds its default", t.Max, 100
Check "Min holds its default", t.Min, 0
Check "TickStyle holds its default", t.TickStyle, 1
Check "ToolHint holds its default", t.ToolHint, True
Check "PickZoom holds its default", t.PickZoom, 1

t.Max = "30"
Check "a numeric string converts", t.Max, 30
t.Value = 12.5
Check "a real rounds to even", t.Value, 12
t.Value = 500
Check "Value is clamped to Max", t.Value, 30
t.Orientation = 1
Check "an enumeration", t.Orientation, 1
t.FocusRect = False
Check "a Boolean", t.FocusRect, False
t.FrameColor = &HFF
Check "a colour", t.FrameColor, 255
t.PickZoom = "1.5"
Check "a real from a string", t.PickZoom, 1.5
Check "no picture", t.PickPicture Is Nothing, True

If failures = 0 Then WScript.Echo "done"
