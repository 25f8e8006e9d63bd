import { useDetailsPanelHost } from '../../core/details-panel';

/** Where screens put their details; shown only while one offers them and the panel is on. */
export function RightPanel() {
  const { shown, setTarget } = useDetailsPanelHost();
  return (
    <aside
      ref={setTarget}
      aria-label="Right panel"
      hidden={!shown}
      aria-hidden={shown ? undefined : true}
      className="w-rail shrink-0 overflow-y-auto"
    />
  );
}
