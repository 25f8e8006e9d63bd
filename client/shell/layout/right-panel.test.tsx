import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DetailsPanel, DetailsPanelProvider, useDetailsPanel } from '../../core/details-panel';
import { uiStore } from '../../core/stores';
import { RightPanel } from './right-panel';

function Screen() {
  const [offering, setOffering] = useState(false);
  const { open, setOpen } = useDetailsPanel();
  return (
    <>
      <button type="button" onClick={() => setOffering(!offering)}>
        Offer details
      </button>
      <button type="button" onClick={() => setOpen(true)}>
        Switch on
      </button>
      <p>{open ? 'switched on' : 'switched off'}</p>
      {offering && (
        <DetailsPanel label="Pull request details">
          <p>Reviewers</p>
        </DetailsPanel>
      )}
    </>
  );
}

function renderShell() {
  return render(
    <DetailsPanelProvider>
      <Screen />
      <RightPanel />
    </DetailsPanelProvider>,
  );
}

const panel = () => {
  const element = document.querySelector('aside[aria-label="Right panel"]');
  if (!element) throw new Error('The right panel is not in the document.');
  return element;
};

describe('the right panel', () => {
  beforeEach(() => uiStore.setState({ railOpen: true }));
  afterEach(() => uiStore.setState(uiStore.getInitialState(), true));

  it('stays hidden while no screen offers details, even when switched on', () => {
    renderShell();
    expect(panel()).not.toBeVisible();
    expect(panel()).toHaveAttribute('aria-hidden', 'true');
  });

  it('appears while a screen offers details, and goes when it stops', async () => {
    renderShell();
    await userEvent.click(screen.getByRole('button', { name: 'Offer details' }));
    expect(panel()).toBeVisible();
    expect(screen.getByRole('region', { name: 'Pull request details' })).toHaveTextContent(
      'Reviewers',
    );
    await userEvent.click(screen.getByRole('button', { name: 'Offer details' }));
    expect(panel()).not.toBeVisible();
  });

  it('shows nothing while switched off, and the switch only changes when it differs', async () => {
    renderShell();
    await userEvent.click(screen.getByRole('button', { name: 'Offer details' }));
    act(() => uiStore.getState().toggleRail());
    expect(panel()).not.toBeVisible();
    expect(screen.queryByText('Reviewers')).toBeNull();

    await userEvent.click(screen.getByRole('button', { name: 'Switch on' }));
    expect(screen.getByText('switched on')).toBeVisible();
    await userEvent.click(screen.getByRole('button', { name: 'Switch on' }));
    expect(uiStore.getState().railOpen).toBe(true);
    expect(panel()).toBeVisible();
  });
});
