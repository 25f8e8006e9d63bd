import { DetailsPanelProvider } from '../../core/details-panel';
import { CommandPalette } from '../palette/command-palette';
import { Sidebar } from '../sidebar/sidebar';
import { TitleBar } from '../title-bar/title-bar';
import { useGlobalShortcuts } from './global-shortcuts';
import { MainRegion } from './main-region';
import { RightPanel } from './right-panel';

/** Everything around a screen: title bar, sidebar, the work area and the palette. */
export function AppShell() {
  useGlobalShortcuts();
  return (
    <DetailsPanelProvider>
      <div className="flex h-full flex-col bg-app">
        <TitleBar />
        <div className="flex min-h-0 flex-1">
          <Sidebar />
          <div className="flex min-w-0 flex-1 gap-4 bg-canvas pt-3 pr-7 pb-5 pl-2">
            <MainRegion />
            <RightPanel />
          </div>
        </div>
        <CommandPalette />
      </div>
    </DetailsPanelProvider>
  );
}
