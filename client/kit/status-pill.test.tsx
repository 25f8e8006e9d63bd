import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { StatusPill, type StatusKind } from './status-pill';

function pulsingDot(container: HTMLElement): boolean {
  return container.querySelector('.animate-pulse-dot') !== null;
}

describe('StatusPill', () => {
  it.each<[StatusKind, string, string, boolean]>([
    ['pull-request', 'changes_requested', 'Changes requested', false],
    ['review', 'commented', 'Reviewing', true],
    ['review', 'approved', 'Approved', false],
    ['check', 'in_progress', 'In progress', true],
    ['deployment', 'health_check', 'Health check', true],
    ['deployment', 'active', 'Successful', false],
    ['environment', 'deploying', 'Deploying', true],
    ['issue', 'open', 'Open', false],
  ])('shows %s %s as %j, pulsing: %s', (kind, status, label, pulses) => {
    const { container } = render(<StatusPill kind={kind} status={status} dot />);
    expect(screen.getByText(label)).toBeInTheDocument();
    expect(pulsingDot(container)).toBe(pulses);
  });

  it('draws "changes requested" in warning as a pull request and in danger as a review', () => {
    render(
      <>
        <StatusPill kind="pull-request" status="changes_requested" data-testid="pr" />
        <StatusPill kind="review" status="changes_requested" data-testid="review" />
      </>,
    );
    expect(screen.getByTestId('pr')).toHaveClass('text-warning');
    expect(screen.getByTestId('review')).toHaveClass('text-danger');
  });

  it('shows a status it does not know as itself, in neutral, without failing', () => {
    render(<StatusPill kind="check" status="constructor" withIcon data-testid="pill" />);
    expect(screen.getByTestId('pill')).toHaveTextContent('constructor');
    expect(screen.getByTestId('pill')).toHaveClass('text-fg-2');
  });

  it('shows the icon instead of the dot when both are asked for, spinning while in progress', () => {
    const { container } = render(<StatusPill kind="check" status="in_progress" withIcon dot />);
    expect(pulsingDot(container)).toBe(false);
    expect(container.querySelector('svg.animate-spin-briefly')).not.toBeNull();
  });
});
